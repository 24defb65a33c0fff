// The resources both programs compile in, with the sizes and depths they promise.
#include "platform/kernel/resource.h"
#include "support/bmp_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A resource that is not found gives an empty string instead of a null pointer, so the tests can
// pass the result straight to a decoder and check its ok flag.
std::string resource_bytes(LPCSTR name, ResourceType type)
{
    const ResourceEntry* entry = find_resource(nullptr, name, type);
    return entry == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(entry->data), entry->size);
}

// The name is kept apart from the resource because MAKEINTRESOURCE packs a number into the
// pointer, which cannot be printed as a string.
struct TitleCase {
    const char* name;
    LPCSTR resource;
    int width, height;
};

TEST(ResourceArt, title_pictures_are_uncompressed_sixteen_colour_bitmaps)
{
    const TitleCase cases[] = {
        {"LOGO", "LOGO", 200, 200},
        {"1160", MAKEINTRESOURCE(1160), 160, 75},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedDib dib = decode_bmp(resource_bytes(c.resource, ResourceType::bitmap));
        ASSERT_TRUE(dib.ok) << dib.error;
        EXPECT_EQ(dib.width, c.width);
        EXPECT_EQ(dib.height, c.height);
        EXPECT_EQ(dib.bits, 4);
        EXPECT_EQ(dib.compression, 0u);
        EXPECT_LE(dib.palette.size(), 16u);
        // std::unique drops equal neighbours only, hence the sort, and the sort needs a copy.
        // Indices 3, 1, 3, 1 become 1, 1, 3, 3 and count as two.
        std::vector<std::uint32_t> used = dib.pixels;
        std::sort(used.begin(), used.end());
        EXPECT_GE(std::unique(used.begin(), used.end()) - used.begin(), 8) << "a picture, not a flat panel";
    }
}

TEST(ResourceArt, icons_are_32_by_32_in_sixteen_colours)
{
    // The last two names differ in case alone: the lookup has to ignore case.
    for (const char* name : {"TAVRIN_ICON", "SETICO", "setico"}) {
        SCOPED_TRACE(name);
        const DecodedIcon icon = decode_icon(resource_bytes(name, ResourceType::icon));
        ASSERT_TRUE(icon.ok) << icon.error;
        EXPECT_EQ(icon.type, 1u);
        EXPECT_EQ(icon.colour_count, 16u);
        EXPECT_EQ(icon.image.width, 32);
        EXPECT_EQ(icon.image.height, 32);
        EXPECT_EQ(icon.image.bits, 4);
        EXPECT_EQ(icon.image.palette.size(), 16u);
        // A mask value of 1 is a transparent pixel, so fewer than 512 of the 1024 may be set.
        EXPECT_LT(std::count(icon.image.mask.begin(), icon.image.mask.end(), 1), 32 * 32 / 2) << "mostly opaque";
    }
}

TEST(ResourceArt, blank_cursor_is_transparent_everywhere_with_hot_spot_at_origin)
{
    const DecodedIcon cursor = decode_icon(resource_bytes("BLANKCURS", ResourceType::cursor));
    ASSERT_TRUE(cursor.ok) << cursor.error;
    // In the icon file format type 1 is an icon and type 2 a cursor, whose header carries the hot
    // spot.
    EXPECT_EQ(cursor.type, 2u);
    EXPECT_EQ(cursor.image.width, 32);
    EXPECT_EQ(cursor.image.height, 32);
    EXPECT_EQ(cursor.image.bits, 1);
    EXPECT_EQ(cursor.hot_x, 0u);
    EXPECT_EQ(cursor.hot_y, 0u);
    // all_of is true for an empty range, so the mask's size is settled before its content.
    ASSERT_EQ(cursor.image.mask.size(), 32u * 32u);
    // Mask 1 with colour 0 is the pair that leaves the screen as it is; mask 1 with colour 1 would
    // invert it.
    EXPECT_TRUE(std::all_of(cursor.image.mask.begin(), cursor.image.mask.end(), [](std::uint8_t bit) { return bit == 1; }));
    EXPECT_TRUE(std::all_of(cursor.image.pixels.begin(), cursor.image.pixels.end(), [](std::uint32_t bit) { return bit == 0; }));
}

TEST(ResourceArt, each_program_finds_its_resources_by_name)
{
    EXPECT_NE(find_resource(nullptr, "SETUP", ResourceType::dialog), nullptr);
    EXPECT_NE(find_resource(nullptr, "Setup", ResourceType::dialog), nullptr);
    EXPECT_NE(find_resource(nullptr, "BLANKCURS", ResourceType::cursor), nullptr);
    // "#1160" is the string spelling of the number that MAKEINTRESOURCE(1160) passes.
    EXPECT_NE(find_resource(nullptr, "#1160", ResourceType::bitmap), nullptr);
}

}  // namespace

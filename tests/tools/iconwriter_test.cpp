/*
 * Writes icons and cursors to memory, decodes them again and compares palette indices, mask, type
 * and hot spot. checkered_icon makes the picture and expect_same_image compares it with the
 * decoded one, so a test adds only the checks particular to its file type. The last test expects
 * an empty string for images, depths and hot spots the writer refuses.
 */
#include "tools/art/iconwriter.h"
#include "support/bmp_decoder.h"

#include <gtest/gtest.h>

namespace {

// Many transparent pixels have a non-zero colour index, and the mask follows another rule than the
// colours, so a mix-up of the two parts shows.
IconImage checkered_icon(int size, int colours)
{
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back({static_cast<std::uint8_t>(i * 16), 0, static_cast<std::uint8_t>(255 - i)});
    IconImage icon{IndexedImage(size, size, palette), std::vector<bool>(static_cast<std::size_t>(size * size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            icon.colours.at(x, y) = static_cast<std::uint8_t>((x + 2 * y) % colours);
            icon.transparent[static_cast<std::size_t>(y * size + x)] = (x * y) % 3 == 0;
        }
    }
    return icon;
}

// A failed ASSERT returns from this helper only; the calling test goes on.
void expect_same_image(const DecodedIcon& decoded, const IconImage& icon)
{
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.image.width, icon.colours.width);
    EXPECT_EQ(decoded.image.height, icon.colours.height);
    ASSERT_EQ(decoded.image.pixels.size(), icon.colours.pixels.size());
    for (std::size_t i = 0; i < icon.colours.pixels.size(); ++i) {
        EXPECT_EQ(decoded.image.pixels[i], icon.colours.pixels[i]) << i;
        EXPECT_EQ(decoded.image.mask[i] != 0, icon.transparent[i]) << i;
    }
}

TEST(IconWriter, icon_keeps_its_colours_and_mask)
{
    // 33 needs padding in both parts: 17 bytes of colour become 20 and 5 of mask become 8.
    for (int size : {16, 32, 33}) {
        SCOPED_TRACE(size);
        const IconImage icon = checkered_icon(size, 16);
        const DecodedIcon decoded = decode_icon(write_icon(icon, 4));
        EXPECT_EQ(decoded.type, 1u);
        EXPECT_EQ(decoded.colour_count, 16u);
        EXPECT_EQ(decoded.image.bits, 4);
        EXPECT_EQ(decoded.image.palette.size(), 16u);
        expect_same_image(decoded, icon);
    }
}

TEST(IconWriter, cursor_carries_its_hot_spot)
{
    // In a cursor's directory entry the hot spot takes the place of an icon's planes and bit
    // count, so the depth has to come from the image's own header.
    const IconImage cursor = checkered_icon(32, 2);
    const DecodedIcon decoded = decode_icon(write_cursor(cursor, 1, 5, 30));
    EXPECT_EQ(decoded.type, 2u);
    EXPECT_EQ(decoded.hot_x, 5u);
    EXPECT_EQ(decoded.hot_y, 30u);
    EXPECT_EQ(decoded.image.bits, 1);
    expect_same_image(decoded, cursor);
}

TEST(IconWriter, invalid_images_write_nothing)
{
    IconImage short_mask = checkered_icon(32, 16);
    short_mask.transparent.pop_back();
    // A width of 256 does not fit the one-byte field of the icon directory.
    const IconImage too_wide = checkered_icon(256, 2);
    const IconImage sixteen = checkered_icon(32, 16);
    EXPECT_TRUE(write_icon(short_mask, 4).empty());
    EXPECT_TRUE(write_icon(too_wide, 1).empty());
    EXPECT_TRUE(write_icon(sixteen, 1).empty());       // 16 colours do not fit 1 bit
    EXPECT_TRUE(write_icon(sixteen, 8).empty());       // only 1 and 4 bits
    EXPECT_TRUE(write_cursor(sixteen, 4, 32, 0).empty());  // hot spot outside
    EXPECT_TRUE(write_cursor(sixteen, 4, 0, -1).empty());
}

}  // namespace

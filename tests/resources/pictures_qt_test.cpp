/*
 * Compares two independent readers of the same picture bytes: Qt's, through decode_with_qt, and
 * the tests' own decoder. Sample files come from the data folder and title pictures and icons from
 * the compiled-in resources. Bitmaps go through differences, which counts unequal pixels using
 * colour_at, while icons are compared pixel by pixel in the test because their transparency counts
 * too. The tests' decoder must accept a picture first, since its size and palette are what Qt's
 * result is held against.
 */
#include "platform/kernel/datafolder.h"
#include "platform/kernel/resource.h"
#include "platform/qt/probe/bmp_reference.h"
#include "support/files.h"
#include "support/bmp_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

// Pixels lie row after row: in a picture 32 wide, x 3 and y 2 is entry 2 * 32 + 3 = 67. At 24 bits
// the entry is the colour itself, otherwise an index into the palette, where at() throws on an
// index past its end.
std::uint32_t colour_at(const DecodedDib& dib, int x, int y)
{
    const std::uint32_t value = dib.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.width) + static_cast<std::size_t>(x)];
    return dib.bits == 24 ? value : dib.palette.at(value);
}

// Counts the pixels where Qt and the tests' decoder disagree.
int differences(const std::string& file, const char* format, const DecodedDib& dib)
{
    const std::optional<QtPixels> image = decode_with_qt(file.data(), file.size(), format);
    // A picture Qt cannot read, or reads at another size, gives -1, which no count of pixels can
    // be. This also keeps the loops below inside both pictures.
    if (!image || image->width != dib.width || image->height != dib.height)
        return -1;
    int different = 0;
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            different += (image->at(x, y) & 0xFFFFFF) != colour_at(dib, x, y);
    return different;
}

// The files of a folder that are not hidden, in byte order of their names.
std::vector<std::string> files_in(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.front() != '.')
            names.push_back(name);
    }
    // A directory iterator promises no order; sorting makes failures come in the same order on
    // each run.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(QtReaders, every_sample_reads_the_same_in_qt)
{
    const std::string windows = data_folder() + "/drive_c/windows";
    const std::vector<std::string> names = files_in(windows);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string file = read_file(windows + "/" + name);
        const DecodedDib dib = decode_bmp(file);
        ASSERT_TRUE(dib.ok) << dib.error;
        EXPECT_EQ(differences(file, "BMP", dib), 0);
    }
}

TEST(QtReaders, title_pictures_and_icons_read_the_same_in_qt)
{
    struct Case {
        const char* name;
        LPCSTR resource;
        ResourceType type;
    } cases[] = {
        {"LOGO", "LOGO", ResourceType::bitmap},
        {"1160", MAKEINTRESOURCE(1160), ResourceType::bitmap},
        {"TAVRIN_ICON", "TAVRIN_ICON", ResourceType::icon},
        {"SETICO", "SETICO", ResourceType::icon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceEntry* entry = find_resource(nullptr, c.resource, c.type);
        ASSERT_NE(entry, nullptr);
        const std::string bytes(reinterpret_cast<const char*>(entry->data), entry->size);
        if (c.type == ResourceType::bitmap) {
            const DecodedDib dib = decode_bmp(bytes);
            ASSERT_TRUE(dib.ok) << dib.error;
            EXPECT_EQ(differences(bytes, "BMP", dib), 0);
            continue;
        }
        const DecodedIcon icon = decode_icon(bytes);
        ASSERT_TRUE(icon.ok) << icon.error;
        const std::optional<QtPixels> image = decode_with_qt(bytes.data(), bytes.size(), "ICO");
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->width, 32);
        ASSERT_EQ(image->height, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool transparent = icon.image.mask[static_cast<std::size_t>(y * 32 + x)] != 0;
                // The top byte of Qt's pixel is its alpha, and it must be zero exactly where the
                // mask is set.
                EXPECT_EQ(image->at(x, y) >> 24 == 0, transparent) << x << "," << y;
                // Under a transparent pixel the two readers may keep different colours, so colours
                // are compared just where the icon shows.
                if (!transparent) {
                    EXPECT_EQ(image->at(x, y) & 0xFFFFFF, colour_at(icon.image, x, y)) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace

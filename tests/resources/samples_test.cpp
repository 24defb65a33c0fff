// The sample pictures of the bundled drive's windows folder.
#include "platform/kernel/datafolder.h"
#include "support/files.h"
#include "support/bmp_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <set>

namespace {

std::string windows_folder() { return data_folder() + "/drive_c/windows"; }

// What the decoder must report for one file. The compression codes are those of the BMP header, so
// 1 goes with 8 bits a pixel and 2 with 4.
struct Sample {
    const char* name;
    int width, height, bits;
    unsigned compression;  // 0 none, 1 RLE8, 2 RLE4
};

const Sample samples[] = {
    {"SUNSET.BMP", 640, 480, 24, 0},
    {"AURORA.BMP", 1024, 768, 24, 0},
    {"MOUNTAIN.BMP", 800, 600, 8, 1},
    {"MANDEL.BMP", 320, 200, 8, 0},
    {"PLASMA.BMP", 640, 480, 8, 0},
    {"SEA.BMP", 320, 240, 4, 2},
    {"TILES.BMP", 800, 600, 4, 0},
    {"MOIRE.BMP", 640, 480, 1, 0},
};

// Takes the pixels by value because sorting reorders them. Below 24 bits they are palette indices,
// so two indices of the same colour count as two.
std::size_t distinct(std::vector<std::uint32_t> pixels)
{
    std::sort(pixels.begin(), pixels.end());
    return static_cast<std::size_t>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}

TEST(SamplePictures, each_is_a_valid_bmp_of_its_promised_form)
{
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        const DecodedDib dib = decode_bmp(read_file(windows_folder() + "/" + sample.name));
        ASSERT_TRUE(dib.ok) << dib.error;
        EXPECT_EQ(dib.width, sample.width);
        EXPECT_EQ(dib.height, sample.height);
        EXPECT_EQ(dib.bits, sample.bits);
        EXPECT_EQ(dib.compression, sample.compression);
        // a picture, not a blank: most of what its depth can show is in use
        const std::size_t wanted = sample.bits == 1 ? 2 : sample.bits == 4 ? 8 : sample.bits == 8 ? 64 : 1000;
        // The bar is 2 of 2 values at 1 bit, 8 of 16 at 4 bits, 64 of 256 at 8 bits, and 1000
        // colours at 24 bits.
        EXPECT_GE(distinct(dib.pixels), wanted);
    }
}

// Returns names in the order the system gives them. A folder that cannot be opened yields an empty
// list, which the caller's lower bound on the count catches.
std::vector<std::string> folder_entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            // Leaves out "." and ".." along with hidden files.
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    return names;
}

// Whatever the folder holds: the set covers every depth and compression the show reads, and
// sizes on both sides of the show's 640 x 480 area.
TEST(SamplePictures, the_folder_covers_every_form_the_show_reads)
{
    const std::vector<std::string> names = folder_entries(windows_folder());
    EXPECT_GE(names.size(), 6u);
    EXPECT_LE(names.size(), 10u);
    std::set<int> depths;
    std::set<unsigned> compressions;
    bool smaller = false, larger = false;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The name must equal its own upper-case copy. The cast matters because toupper is
        // undefined for negative values, which a plain char above 127 can have.
        EXPECT_EQ(name, [&] { std::string up = name; for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c))); return up; }());
        // Eight characters, a full stop and three more make 12.
        EXPECT_LE(name.size(), 12u) << "an 8.3 name";
        const DecodedDib dib = decode_bmp(read_file(windows_folder() + "/" + name));
        ASSERT_TRUE(dib.ok) << dib.error;
        depths.insert(dib.bits);
        compressions.insert(dib.compression);
        // Both sides must be under the area, or both over it: 320 x 240 counts as smaller, 800 x
        // 600 as larger, and 640 x 480 as neither.
        smaller = smaller || (dib.width < 640 && dib.height < 480);
        larger = larger || (dib.width > 640 && dib.height > 480);
    }
    // Comparing whole sets fails on a depth that is missing and equally on one that is not
    // expected, such as 16.
    EXPECT_EQ(depths, (std::set<int>{1, 4, 8, 24}));
    EXPECT_EQ(compressions, (std::set<unsigned>{0, 1, 2}));
    EXPECT_TRUE(smaller);
    EXPECT_TRUE(larger);
}

}  // namespace

/*
 * Checks write_bmp by reading its files back with a separate decoder and comparing size, palette
 * and pixels with the source picture. grey_palette and pattern build the pictures, and the tables
 * of shapes and encodings are crossed, so a shape goes through the plain and the run-length forms
 * alike. A round trip cannot tell one valid encoding from another, so further tests compare exact
 * run-length bytes and header fields. The last test expects an empty string for input the writer
 * must refuse.
 */
#include "tools/art/bmpwriter.h"
#include "support/bmp_decoder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Red rises while green falls and blue holds the index itself, so a swapped channel or a shifted
// table shows up. With 16 colours entry 1 is {17, 238, 1}. The std::max keeps a single colour from
// dividing by zero.
std::vector<Rgb> grey_palette(int colours)
{
    std::vector<Rgb> palette;
    for (int i = 0; i < colours; ++i) {
        const auto level = static_cast<std::uint8_t>(i * 255 / std::max(1, colours - 1));
        palette.push_back({level, static_cast<std::uint8_t>(255 - level), static_cast<std::uint8_t>(i)});
    }
    return palette;
}

// Calls index for every pixel and reduces the result modulo colours, so one shape serves all
// palette sizes: 9 stays 9 with 16 colours and becomes 1 with 2. The function must not return a
// negative number, since the remainder would be negative and wrap in the cast.
IndexedImage pattern(int width, int height, int colours, const std::function<int(int, int)>& index)
{
    IndexedImage image(width, height, grey_palette(colours));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = static_cast<std::uint8_t>(index(x, y) % colours);
    return image;
}

struct Pattern {
    const char* name;
    int width, height;
    std::function<int(int, int)> index;
};

// Shapes that exercise each way a run-length encoder can go wrong.
const Pattern patterns[] = {
    {"one colour, odd width", 13, 3, [](int, int) { return 5; }},
    {"runs longer than 255", 600, 2, [](int x, int y) { return x < 300 ? y + 1 : y + 2; }},
    {"no two neighbours alike", 17, 4, [](int x, int y) { return x * 3 + y; }},
    {"two colours taking turns", 21, 3, [](int x, int y) { return (x + y) % 2 == 0 ? 9 : 4; }},
    {"pairs between singles", 23, 2, [](int x, int) { const int p[] = {1, 1, 2, 3, 3, 4, 5}; return p[x % 7]; }},
    {"one pixel wide", 1, 5, [](int, int y) { return y; }},
    {"absolute run of 255 and more", 520, 1, [](int x, int) { return x % 13; }},
    {"scattered runs", 64, 9, [](int x, int y) { return ((x / (1 + y % 4)) * 7 + y) % 11; }},
};

struct Encoding {
    const char* name;
    int bits;
    BmpCompression compression;
    int colours;
};

const Encoding encodings[] = {
    {"1 bit", 1, BmpCompression::none, 2},
    {"4 bits", 4, BmpCompression::none, 16},
    {"4 bits RLE4", 4, BmpCompression::rle4, 16},
    {"8 bits", 8, BmpCompression::none, 256},
    {"8 bits RLE8", 8, BmpCompression::rle8, 256},
};

TEST(BmpWriter, indexed_pictures_decode_back_to_their_pixels)
{
    for (const Encoding& encoding : encodings) {
        for (const Pattern& p : patterns) {
            SCOPED_TRACE(std::string(encoding.name) + ", " + p.name);
            const IndexedImage image = pattern(p.width, p.height, encoding.colours, p.index);
            const DecodedDib decoded = decode_bmp(write_bmp(image, encoding.bits, encoding.compression));
            ASSERT_TRUE(decoded.ok) << decoded.error;
            EXPECT_EQ(decoded.width, p.width);
            EXPECT_EQ(decoded.height, p.height);
            EXPECT_EQ(decoded.bits, encoding.bits);
            EXPECT_EQ(decoded.compression, static_cast<unsigned>(encoding.compression));
            ASSERT_EQ(decoded.palette.size(), image.palette.size());
            for (std::size_t i = 0; i < image.palette.size(); ++i) {
                const Rgb& c = image.palette[i];
                // The decoder gives colours as 0x00RRGGBB numbers, so entry {17, 238, 1} is
                // expected as 0x11EE01.
                EXPECT_EQ(decoded.palette[i], (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
            }
            // With both end iterators std::equal also compares the lengths, so missing or extra
            // pixels fail too.
            EXPECT_TRUE(std::equal(decoded.pixels.begin(), decoded.pixels.end(), image.pixels.begin(), image.pixels.end()));
        }
    }
}

TEST(BmpWriter, true_colour_pictures_decode_back_with_row_padding)
{
    // Rows take 3, 6, 9, 12 and 15 bytes, which need 1, 2, 3, 0 and 1 bytes of padding, so all
    // four remainders are met.
    for (int width : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        RgbImage image(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 90), 200};
        const DecodedDib decoded = decode_bmp(write_bmp(image));
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.bits, 24);
        EXPECT_TRUE(decoded.palette.empty());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(decoded.pixels[static_cast<std::size_t>(y * width + x)],
                          (std::uint32_t(x * 40) << 16) | (std::uint32_t(y * 90) << 8) | 200u);
    }
}

// The bits after the colour table, for exact escape sequences.
std::string bits_of(const std::string& file, std::size_t palette_entries)
{
    // substr throws when the file is shorter than its headers and table, so an empty result from
    // write_bmp cannot pass as empty bits.
    return file.substr(14 + 40 + 4 * palette_entries);
}

TEST(BmpWriter, rle_escapes_are_the_ones_the_format_defines)
{
    // The expected strings carry explicit lengths because they contain zero bytes, at which a
    // plain C string would end.
    const IndexedImage row8 = pattern(8, 1, 256, [](int x, int) { const int p[] = {7, 7, 7, 7, 1, 2, 3, 9}; return p[x]; });
    // a run of four, then four pixels in absolute mode, then end of bitmap
    EXPECT_EQ(bits_of(write_bmp(row8, 8, BmpCompression::rle8), 256), std::string("\x04\x07\x00\x04\x01\x02\x03\x09\x00\x01", 10));

    // The rows are 1 2 3 and 4 5 6. Each absolute run is 00 03, three indices and a zero for
    // padding; 00 00 ends the first line and 00 01 the bitmap.
    const IndexedImage odd8 = pattern(3, 2, 256, [](int x, int y) { return x + 3 * y + 1; });
    // absolute runs of odd length end on a word boundary; the bottom row comes first
    EXPECT_EQ(bits_of(write_bmp(odd8, 8, BmpCompression::rle8), 256),
              std::string("\x00\x03\x04\x05\x06\x00\x00\x00\x00\x03\x01\x02\x03\x00\x00\x01", 16));

    // 05 12 is five pixels alternating 1 and 2, 04 33 four of colour 3, and 01 55 the single 5,
    // which cannot be an absolute run because those start at three pixels.
    const IndexedImage row4 = pattern(10, 1, 16, [](int x, int) { const int p[] = {1, 2, 1, 2, 1, 3, 3, 3, 3, 5}; return p[x]; });
    // two colours taking turns fit one RLE4 run
    EXPECT_EQ(bits_of(write_bmp(row4, 4, BmpCompression::rle4), 16), std::string("\x05\x12\x04\x33\x01\x55\x00\x01", 8));
}

TEST(BmpWriter, file_header_counts_the_whole_file)
{
    const IndexedImage image = pattern(5, 4, 16, [](int x, int y) { return x + y; });
    const std::string file = write_bmp(image, 4, BmpCompression::none);
    ASSERT_GE(file.size(), 54u);
    // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up would
    // then spread ones over the higher bits.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at]))
            | static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8
            | static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16
            | static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
    };
    EXPECT_EQ(u32(2), file.size());
    EXPECT_EQ(u32(10), 54u + 16 * 4);        // bits right after the colour table
    EXPECT_EQ(u32(34), 4u * 4);              // four rows of 5 nibbles padded to 4 bytes
    EXPECT_EQ(u32(46), 16u);                 // colours used
}

TEST(BmpWriter, invalid_combinations_write_nothing)
{
    const IndexedImage sixteen = pattern(4, 4, 16, [](int x, int) { return x; });
    // Index 16 fits 8 bits but the palette ends at 15, so only the palette check can refuse it.
    IndexedImage outside = sixteen;
    outside.pixels[3] = 16;  // past the palette
    // The pixels stay within 0 to 3, so this picture is refused for its 17 palette entries alone.
    const IndexedImage wide_palette = pattern(4, 4, 17, [](int x, int) { return x; });
    const IndexedImage empty(0, 0, grey_palette(2));
    struct Case {
        const char* name;
        const IndexedImage& image;
        int bits;
        BmpCompression compression;
    } cases[] = {
        {"3 bits", sixteen, 3, BmpCompression::none},
        {"RLE8 at 4 bits", sixteen, 4, BmpCompression::rle8},
        {"RLE4 at 8 bits", sixteen, 8, BmpCompression::rle4},
        {"index past the palette", outside, 8, BmpCompression::none},
        {"palette larger than 4 bits hold", wide_palette, 4, BmpCompression::none},
        {"1 bit for 16 colours", sixteen, 1, BmpCompression::none},
        {"no pixels", empty, 1, BmpCompression::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(write_bmp(c.image, c.bits, c.compression).empty());
    }
}

}  // namespace

// Every BMP form we read, drawn through BMPImage::read and show(), against Qt's own reader.
#include "imaging/bmpimage.h"
#include "imaging/picture_dir.h"
#include "platform/gdi/gdi.h"
#include "platform/qt/probe/bmp_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// BMP rows are padded to a multiple of four bytes: at 24 bits 37 pixels take 111 bytes, stored as
// 112; at 8 bits 37 bytes are stored as 40.
constexpr int W = 37;  // odd: every row has padding
constexpr int H = 23;

// A fixed pseudo-random value per pixel and salt.
std::uint32_t noise(int x, int y, int salt)
{
    // Unsigned arithmetic wraps on overflow, so the value is the same on every run. The shifts
    // below carry high bits down, which matters because callers reduce the value with a modulo or
    // a mask.
    std::uint32_t v = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(salt) * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    return v ^ (v >> 15);
}

std::vector<std::uint32_t> table(std::size_t n, int salt)
{
    std::vector<std::uint32_t> colors;
    for (std::size_t i = 0; i < n; ++i)
        colors.push_back(noise(int(i), 0, salt) & 0xFFFFFF);
    return colors;
}

// Builds a palette picture whose indexes stay below `modulo`, or below the table size when it is
// 0: indexed(4, 5) has five colours and uses indexes 0 to 4. A negative height means rows stored
// top down, so the packing takes its absolute value. The bit depth is also the salt, which gives
// each depth its own colours.
BmpSpec indexed(int bits, std::size_t colors, int height = H, unsigned modulo = 0)
{
    BmpSpec spec;
    spec.width = W;
    spec.height = height;
    spec.bit_count = bits;
    spec.colors = table(colors, bits);
    const unsigned m = modulo ? modulo : unsigned(colors);
    spec.bits = pack_rows(W, std::abs(height), bits, [=](int x, int y) { return noise(x, y, 1) % m; });
    return spec;
}

// Pixels hold their colour directly, so there is no table. `header` is the header size in bytes:
// 40 for the plain one, 108 for V4, 124 for V5.
BmpSpec direct(int bits, int height = H, DWORD header = 40)
{
    BmpSpec spec;
    spec.width = W;
    spec.height = height;
    spec.bit_count = bits;
    spec.header_size = header;
    spec.bits = pack_rows(W, std::abs(height), bits, [](int x, int y) { return noise(x, y, 2); });
    return spec;
}

BmpSpec fields(int bits, DWORD header, DWORD r, DWORD g, DWORD b)
{
    BmpSpec spec = direct(bits, H, header);
    spec.compression = BI_BITFIELDS;
    spec.masks[0] = r, spec.masks[1] = g, spec.masks[2] = b;
    // A 40-byte header has no room for the masks, so they follow it; the V4 and V5 headers have
    // fields for them.
    spec.masks_after_header = header == 40;
    return spec;
}

// Takes the size and colour table from indexed() and replaces its pixels with an encoded stream.
// `index` must stay below 16 for RLE4 and below 256 for RLE8.
BmpSpec rle(bool four, const std::function<unsigned(int, int)>& index)
{
    BmpSpec spec = indexed(four ? 4 : 8, four ? 16 : 256);
    spec.compression = four ? BI_RLE4 : BI_RLE8;
    spec.bits = rle_encode(W, H, four, index);
    return spec;
}

// Rows that end early and deltas that jump over pixels. What is skipped is black here; Qt
// leaves such pixels undefined (RLE8) or colour 0 (RLE4), so only the drawn ones compare.
bool drawn_by_skips(int x, int y)
{
    const int row = H - 1 - y;  // stored bottom up
    // These ranges repeat by hand what rle_with_skips() writes, so the two must change together.
    // Row 15, for instance, is y = 7 in the picture.
    return (row == 0 && x < 5) || (row == 1 && x < 3) || (row == 3 && x >= 7 && x < 13)
        || row == 4 || (row == 15 && x >= 3 && x < 5);
}

BmpSpec rle_with_skips(bool four)
{
    BmpSpec spec = rle(four, [](int, int) { return 0u; });
    spec.colors[0] = 0x00FF00;  // a skipped pixel is not colour 0
    spec.bits.clear();
    // A pair is a run length and its colour. Length 0 is an escape: 0 ends the line, 1 ends the
    // picture, and 2 is a delta whose next pair gives columns and rows to move. In RLE4 the colour
    // byte holds two indexes used in turn, so 5 and 0x12 draw 1, 2, 1, 2, 1.
    const auto pair = [&](int a, int b) { spec.bits += char(a); spec.bits += char(b); };
    pair(5, four ? 0x12 : 7);     // row 0: five pixels, then the line ends
    pair(0, 0);
    // After three pixels the position is column 3 of row 1. The delta moves it to column 7 of row
    // 3, where six pixels cover columns 7 to 12.
    pair(3, four ? 0x33 : 9);     // row 1: three pixels, a delta 4 right and 2 up
    pair(0, 2);
    pair(4, 2);
    pair(6, four ? 0x45 : 11);    // row 3 from column 7
    pair(0, 0);
    pair(W, four ? 0x66 : 13);    // row 4 whole
    pair(0, 0);
    // Ending row 4 put the position at column 0 of row 5, so the delta leads to column 3 of row
    // 15.
    pair(0, 2);                   // delta 3 right, 10 up: row 15
    pair(3, 10);
    pair(2, four ? 0x77 : 15);
    pair(0, 1);                   // the rows above stay black
    return spec;
}

struct ReferenceCase {
    std::string name;
    std::string file;
    // Where this returns false the pixel is not ignored: it must be black, whatever Qt gives.
    std::function<bool(int, int)> compared = [](int, int) { return true; };
};

std::vector<ReferenceCase> generated_cases()
{
    BmpSpec v5_8 = indexed(8, 256);
    v5_8.header_size = 124;
    BmpSpec v4_4 = indexed(4, 16);
    v4_4.header_size = 108;
    // A 24-bit picture does not index its table, so these seven colours must be passed over
    // without affecting the pixels.
    BmpSpec with_table = direct(24);
    with_table.colors = table(7, 3);
    // The 12-byte core header stores its sizes as unsigned 16-bit numbers, so none of the core
    // cases is top down.
    const auto core = [](BmpSpec spec) { spec.header_size = 12; return spec; };
    // In the RLE8 case with runs, x / 5 gives runs of five, and every x with x % 7 == 3 gets an
    // index of its own to break them: x = 3, y = 0 gives 103. The largest index is below 39 + 100
    // + 37, so it fits a byte. The RLE4 one flips the lowest bit instead, which keeps it under 16.
    return {
        {"1 bit", bmp_file(indexed(1, 2))},
        {"1 bit top down", bmp_file(indexed(1, 2, -H))},
        {"4 bit", bmp_file(indexed(4, 16))},
        {"4 bit, 5 colours used", bmp_file(indexed(4, 5))},
        {"8 bit", bmp_file(indexed(8, 256))},
        {"8 bit, 16 colours used", bmp_file(indexed(8, 16))},
        {"8 bit top down", bmp_file(indexed(8, 256, -H))},
        {"8 bit, V5 header", bmp_file(v5_8)},
        {"4 bit, V4 header", bmp_file(v4_4)},
        {"RLE8 runs and absolute runs", bmp_file(rle(false, [](int x, int y) { return unsigned(x / 5 + y) % 40 + (x % 7 == 3 ? 100 + x : 0); }))},
        {"RLE8 noise: absolute runs only", bmp_file(rle(false, [](int x, int y) { return noise(x, y, 4) % 256; }))},
        {"RLE4 runs and absolute runs", bmp_file(rle(true, [](int x, int y) { return unsigned(x / 3 + y) % 16 ^ (x % 5 == 1); }))},
        {"RLE4 noise", bmp_file(rle(true, [](int x, int y) { return noise(x, y, 5) % 16; }))},
        {"RLE8 deltas and early line ends", bmp_file(rle_with_skips(false)), drawn_by_skips},
        {"RLE4 deltas and early line ends", bmp_file(rle_with_skips(true)), drawn_by_skips},
        {"16 bit 5-5-5", bmp_file(direct(16))},
        {"16 bit 5-6-5 bit fields", bmp_file(fields(16, 40, 0xF800, 0x07E0, 0x001F))},
        {"16 bit 4-4-4 bit fields, V4 header", bmp_file(fields(16, 108, 0x0F00, 0x00F0, 0x000F))},
        {"24 bit", bmp_file(direct(24))},
        {"24 bit top down", bmp_file(direct(24, -H))},
        {"24 bit, V5 header, top down", bmp_file(direct(24, -H, 124))},
        {"24 bit with a colour table", bmp_file(with_table)},
        {"32 bit", bmp_file(direct(32))},
        {"32 bit bit fields, V4 header", bmp_file(fields(32, 108, 0xFF0000, 0x00FF00, 0x0000FF))},
        {"32 bit bit fields, blue and red swapped", bmp_file(fields(32, 40, 0x0000FF, 0x00FF00, 0xFF0000))},
        {"core header, 1 bit", bmp_file(core(indexed(1, 2)))},
        {"core header, 4 bit", bmp_file(core(indexed(4, 16)))},
        {"core header, 8 bit", bmp_file(core(indexed(8, 256)))},
        {"core header, 24 bit", bmp_file(core(direct(24)))},
    };
}

std::vector<ReferenceCase> tool_cases()
{
    const char* names[] = {
        "im_bmp3_1bit.bmp",           "im_bmp3_4bit.bmp",           "im_bmp3_8bit.bmp",
        "im_os2_core_header_24bit.bmp",
        "im_bmp3_8bit_rle8.bmp",      "im_bmp3_24bit.bmp",          "im_v5_16bit_565_bitfields.bmp",
        "im_v5_16bit_555_bitfields.bmp", "im_v5_24bit.bmp",         "im_v5_32bit_alpha_bitfields.bmp",
    };
    std::vector<ReferenceCase> cases;
    // TAVRIN_SOURCE_DIR must be set to the root of the source tree before the tests run.
    for (const char* name : names)
        cases.push_back({name, read_file(std::string(std::getenv("TAVRIN_SOURCE_DIR")) + "/tests/data/" + name)});
    return cases;
}

using BmpReference = PictureDir;

// `file` holds the same bytes as the file at `path`: Qt decodes them from memory, BMPImage reads
// them from disk. A failed ASSERT leaves only this function, so the caller's loop goes on to the
// next case.
void expect_same_as_qt(BMPImage& image, const std::string& path, const std::string& file,
                       const std::function<bool(int, int)>& compared)
{
    const std::optional<QtPixels> qt = decode_with_qt(file.data(), file.size(), "BMP");
    ASSERT_TRUE(qt.has_value());
    const QtPixels& reference = *qt;
    ASSERT_EQ(image.read(path.c_str()), 1) << image.last_refusal();
    ASSERT_EQ(int(image.width()), reference.width);
    ASSERT_EQ(int(image.height()), reference.height);
    // The filler has a non-zero top byte, which no expected value has, so a pixel show() never
    // draws counts as wrong.
    std::vector<std::uint32_t> pixels(std::size_t(reference.width) * reference.height, 0xDEADBEEF);
    Surface surface{pixels.data(), reference.width, reference.height, reference.width};
    HDC dc = create_surface_dc(&surface);
    image.show(dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    DeleteDC(dc);
    int wrong = 0;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            // Only Qt's alpha is masked off. The drawn value is compared whole, so its top byte
            // must be zero.
            const std::uint32_t want = compared(x, y) ? reference.at(x, y) & 0xFFFFFF : 0;
            const std::uint32_t got = pixels[std::size_t(y) * reference.width + x];
            // Every wrong pixel is counted but only the first three are printed, which keeps a
            // badly decoded picture from flooding the output.
            if (got != want && ++wrong <= 3)
                ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << got << " want " << want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(BmpReference, generated_files_match_qt_pixel_for_pixel)
{
    for (const ReferenceCase& c : generated_cases()) {
        SCOPED_TRACE(c.name);
        // A new image for each case, so nothing from the previous picture can carry over.
        BMPImage image;
        expect_same_as_qt(image, put("gen.bmp", c.file), c.file, c.compared);
    }
}

TEST_F(BmpReference, files_made_by_imagemagick_match_qt_pixel_for_pixel)
{
    for (const ReferenceCase& c : tool_cases()) {
        SCOPED_TRACE(c.name);
        // Stops with a plain cause when a data file gave no bytes, before the decoders are tried
        // on it.
        ASSERT_FALSE(c.file.empty());
        BMPImage image;
        expect_same_as_qt(image, put(c.name, c.file), c.file, c.compared);
    }
}

// The benchmark's reference call decodes what QImage does.
TEST_F(BmpReference, reference_call_gives_qt_pixels)
{
    const std::string file = bmp_file(indexed(8, 256));
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(decode_bmp_with_qt(file.data(), file.size(), pixels, &width, &height));
    ASSERT_EQ(width, W);
    ASSERT_EQ(height, H);
    const std::optional<QtPixels> reference = decode_with_qt(file.data(), file.size(), "BMP");
    ASSERT_TRUE(reference.has_value());
    // Spot check of one pixel away from the edges: index 5 * 37 + 7 = 192 is x = 7, y = 5,
    // counting rows from the top.
    EXPECT_EQ(pixels[5 * W + 7], reference->at(7, 5) & 0xFFFFFF);
    EXPECT_FALSE(decode_bmp_with_qt("XX", 2, pixels));
}

} // namespace

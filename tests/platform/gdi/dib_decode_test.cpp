/*
 * Builds device-independent bitmaps in memory from a BmpSpec, has them decoded into device bitmaps
 * and compares the pixels with expected colours. Most tests go through the decode helpers, which
 * pass header and bits as separate ranges with explicit sizes and copy the pixels out before
 * deleting the bitmap. Case tables cover uncompressed layouts, run-length streams and input that
 * must be refused with a reason. The last two tests use CreateDIBitmap, which is given no sizes,
 * and check that the global memory block holding the bits sets the limit. Expected rows count from
 * the top, while stored rows mostly run from the bottom.
 */
#include "support/bmp_builder.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/globalmem.h"
#include "platform/kernel/globalmem_cache.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Want = std::function<std::uint32_t(int x, int y)>;  // y counts from the top

const std::vector<std::uint32_t> sixteen = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Decodes `spec` as a packed DIB, without the last `cut` bytes of its bits: the device pixels
// (empty when the bitmap cannot be viewed), or why the DIB was refused.
Result<std::vector<std::uint32_t>> decode_result(const BmpSpec& spec, std::size_t cut = 0)
{
    const std::string dib = dib_bytes(spec);
    // The bits stand last in the built bytes, so what comes before them is the header, any masks
    // and the colour table.
    const std::size_t bits_at = dib.size() - spec.bits.size();
    const auto* bytes = reinterpret_cast<const BYTE*>(dib.data());
    // Only the size told to the decoder shrinks by the cut; the bytes themselves remain in the
    // string.
    const Result<HBITMAP> bitmap = create_dib_bitmap(nullptr, bytes, bits_at, bytes + bits_at,
                                                     spec.bits.size() - cut);
    if (!bitmap.ok())
        return bitmap.refusal();
    BitmapView view{};
    if (!view_bitmap(bitmap.value(), &view))
        return std::vector<std::uint32_t>{};
    // The pixels are copied because the view points into the bitmap, which is deleted next.
    std::vector<std::uint32_t> pixels(view.pixels, view.pixels + std::size_t(view.width) * view.height);
    DeleteObject(bitmap.value());
    return pixels;
}

// The same pixels; empty when refused.
std::vector<std::uint32_t> decode(const BmpSpec& spec, std::size_t cut = 0)
{
    // A refusal and a bitmap that can't be viewed both end up empty here, so a test that must tell
    // them apart calls decode_result.
    Result<std::vector<std::uint32_t>> decoded = decode_result(spec, cut);
    return decoded.ok() ? std::move(decoded.value()) : std::vector<std::uint32_t>{};
}

// A negative height marks rows stored top first. The data must already be packed in the stored
// order, with its padding.
BmpSpec spec_of(int width, int height, int bits, std::vector<std::uint32_t> colors, std::string data)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bit_count = bits;
    spec.colors = std::move(colors);
    spec.bits = std::move(data);
    return spec;
}

struct DecodeCase {
    const char* name;
    BmpSpec spec;
    Want want;
};

std::vector<DecodeCase> uncompressed_cases()
{
    std::vector<DecodeCase> cases;
    // The second argument is the stored row, so a bottom-up picture of 3 rows is checked with 2 -
    // y. The 13 pixels fill 2 bytes, which row padding extends to 4.
    const auto one = [](int x, int r) { return std::uint32_t((x * 7 + r) % 3 == 0); };
    cases.push_back({"1 bit, odd width, bottom up",
                     spec_of(13, 3, 1, {0x102030, 0xA0B0C0}, pack_rows(13, 3, 1, one)),
                     [=](int x, int y) { return one(x, 2 - y) ? 0xA0B0C0u : 0x102030u; }});
    const auto four = [](int x, int r) { return std::uint32_t((x + 3 * r) % 16); };
    cases.push_back({"4 bit, odd width", spec_of(5, 2, 4, sixteen, pack_rows(5, 2, 4, four)),
                     [=](int x, int y) { return sixteen[four(x, 1 - y)]; }});
    // The indexes cross the end of the 16-entry table: x = 3 gives 15 in stored row 0, the last
    // valid entry, and 16 in row 1, which must come out black.
    const auto eight = [](int x, int r) { return std::uint32_t(x * 5 + r); };
    cases.push_back({"8 bit with 16 colours: indexes past the table are black",
                     spec_of(5, 2, 8, sixteen, pack_rows(5, 2, 8, eight)),
                     [=](int x, int y) { const auto i = eight(x, 1 - y); return i < 16 ? sixteen[i] : 0u; }});
    // With height -3 the stored rows already run from the top, so y is used without turning it
    // round.
    cases.push_back({"8 bit top down", spec_of(3, -3, 8, sixteen, pack_rows(3, 3, 8, eight)),
                     [=](int x, int y) { const auto i = eight(x, y); return i < 16 ? sixteen[i] : 0u; }});
    {
        // Each 5-bit channel moves up by 3 without filling the low bits, so 31 becomes 0xF8 and
        // not 0xFF. 0x4210 holds 16 in each channel, giving 0x80, and 0x8000 sets only the ignored
        // top bit.
        const std::uint32_t values[] = {0x7FFF, 0x001F, 0x4210, 0x8000};
        const std::uint32_t want[] = {0xF8F8F8, 0x0000F8, 0x808080, 0x000000};
        cases.push_back({"16 bit 5-5-5 shifts channels up, ignoring the top bit",
                         spec_of(4, 1, 16, {}, pack_rows(4, 1, 16, [=](int x, int) { return values[x]; })),
                         [=](int x, int) { return want[x]; }});
    }
    {
        // Green has 6 bits here and moves up by 2: 63 becomes 0xFC, while the 5-bit red and blue
        // reach 0xF8. In 0x8410 green is 32 and the others are 16, so all three become 0x80.
        const std::uint32_t values[] = {0xFFFF, 0x07E0, 0x8410};
        const std::uint32_t want[] = {0xF8FCF8, 0x00FC00, 0x808080};
        BmpSpec spec = spec_of(3, 1, 16, {}, pack_rows(3, 1, 16, [=](int x, int) { return values[x]; }));
        spec.compression = BI_BITFIELDS;
        spec.masks[0] = 0xF800, spec.masks[1] = 0x07E0, spec.masks[2] = 0x001F;
        spec.masks_after_header = true;
        cases.push_back({"16 bit 5-6-5 bit fields after a 40-byte header", spec,
                         [=](int x, int) { return want[x]; }});
    }
    cases.push_back({"24 bit, padded rows",
                     spec_of(3, 2, 24, {}, raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0})),
                     [](int x, int y) {  // the stored rows are bottom first
                         // Three pixels take 9 bytes and are padded to 12. The top row is the
                         // second one stored and starts at 10, and bytes run blue, green, red, so
                         // the top left pixel is 0x0C0B0A.
                         const std::uint32_t blue = (y == 0 ? 10 : 1) + 3 * x;
                         return (blue + 2) << 16 | (blue + 1) << 8 | blue;
                     }});
    cases.push_back({"32 bit ignores the fourth byte",
                     spec_of(2, 1, 32, {}, raw({0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x80})),
                     [](int x, int) { return x == 0 ? 0x332211u : 0x665544u; }});
    {
        BmpSpec spec = spec_of(2, 1, 32, {}, raw({0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x80}));
        spec.header_size = 124;
        spec.compression = BI_BITFIELDS;
        // These masks put red in the lowest byte, the reverse of the usual order. The bytes 0x11,
        // 0x22, 0x33 must therefore give 0x112233, where the plain 32-bit case gives 0x332211.
        spec.masks[0] = 0x0000FF, spec.masks[1] = 0x00FF00, spec.masks[2] = 0xFF0000;
        spec.masks[3] = 0xFF000000;
        cases.push_back({"32 bit bit fields in a V5 header", spec,
                         [](int x, int) { return x == 0 ? 0x112233u : 0x445566u; }});
    }
    {
        BmpSpec spec = spec_of(3, 2, 8, {0x010203, 0x040506, 0x070809}, pack_rows(3, 2, 8, [](int x, int) { return std::uint32_t(x); }));
        spec.header_size = 108;
        const std::uint32_t table[] = {0x010203, 0x040506, 0x070809};
        cases.push_back({"8 bit with a V4 header and a 3-entry table", spec,
                         [=](int x, int) { return table[x]; }});
    }
    {
        // Pixels of 24 bits carry their own colour, so the table entry 0xABCDEF must not appear in
        // the result.
        BmpSpec spec = spec_of(2, 1, 24, {0xABCDEF}, raw({1, 2, 3, 4, 5, 6, 0, 0}));
        cases.push_back({"24 bit with a colour table skips it", spec,
                         [](int x, int) { return x == 0 ? 0x030201u : 0x060504u; }});
    }
    // The OS/2 1.x core header: 3-byte colour entries, rows bottom up.
    const auto core = [](BmpSpec spec) { spec.header_size = 12; return spec; };
    cases.push_back({"core header, 1 bit, odd width",
                     core(spec_of(13, 3, 1, {0x102030, 0xA0B0C0}, pack_rows(13, 3, 1, one))),
                     [=](int x, int y) { return one(x, 2 - y) ? 0xA0B0C0u : 0x102030u; }});
    cases.push_back({"core header, 4 bit", core(spec_of(5, 2, 4, sixteen, pack_rows(5, 2, 4, four))),
                     [=](int x, int y) { return sixteen[four(x, 1 - y)]; }});
    {
        std::vector<std::uint32_t> table(256);
        // Entry 1 is 0x030507, with three different bytes, so a triple read in the wrong order
        // shows. For entry 255 the product 0x30201F9 is cut to 0x0201F9. A core header has no
        // field for the number of colours, so the table has all 256.
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = std::uint32_t(i) * 0x030507u & 0xFFFFFF;
        cases.push_back({"core header, 8 bit, a full table of triples",
                         core(spec_of(5, 2, 8, table, pack_rows(5, 2, 8, eight))),
                         [=](int x, int y) { return table[eight(x, 1 - y)]; }});
    }
    cases.push_back({"core header, 24 bit",
                     core(spec_of(2, 1, 24, {}, raw({1, 2, 3, 4, 5, 6, 0, 0}))),
                     [](int x, int) { return x == 0 ? 0x030201u : 0x060504u; }});
    return cases;
}

TEST(DibDecode, uncompressed_forms_give_exact_colours)
{
    for (const DecodeCase& c : uncompressed_cases()) {
        SCOPED_TRACE(c.name);
        const auto decoded = decode_result(c.spec);
        // The streamed reason is evaluated only when the assertion fails, so refusal() isn't
        // called on a decoded result.
        ASSERT_TRUE(decoded.ok()) << decoded.refusal().reason();
        const auto& pixels = decoded.value();
        ASSERT_FALSE(pixels.empty());
        // The sign of the height only tells the row order, so the loop needs its absolute value.
        const int height = c.spec.height < 0 ? -c.spec.height : c.spec.height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < c.spec.width; ++x)
                ASSERT_EQ(pixels[std::size_t(y) * c.spec.width + x], c.want(x, y)) << x << "," << y;
    }
}

TEST(DibDecode, uncompressed_bits_that_run_out_leave_black_rows)
{
    // Two pixels need 6 bytes, padded to 8, so three rows make 24.
    BmpSpec spec = spec_of(2, 3, 24, {}, std::string(24, '\x7F'));  // rows of 8 bytes
    // Of the 24 bytes 15 remain: the whole bottom row and 7 bytes of the middle one. The byte lost
    // there is padding, so the middle row must still decode, and only the top row, stored last, is
    // missing.
    const auto pixels = decode(spec, 9);  // the top row and one byte of the next gone
    ASSERT_EQ(pixels.size(), 6u);
    EXPECT_EQ(pixels[0], 0u);          // top row: missing
    EXPECT_EQ(pixels[2], 0x7F7F7Fu);   // middle row: its pixel bytes are all there
    EXPECT_EQ(pixels[5], 0x7F7F7Fu);
}

// There are six entries, so index 5 is the last valid one and index 200 in the damage cases must
// give black.
const std::vector<std::uint32_t> four_colors = {0x111111, 0x222222, 0x333333, 0x444444, 0x555555, 0x666666};

struct RleCase {
    const char* name;
    int width, height;
    bool four;
    std::string stream;
    std::vector<int> want;  // index per pixel from the top, -1 black
};

TEST(DibDecode, rle_escapes_and_damage)
{
    // A pair with a nonzero count repeats its second byte; after a zero come 0 for end of line, 1
    // for end of bitmap, 2 for a jump, or the length of a literal run. In the delta case, 1, 1
    // draws one pixel, then 0, 2, 2, 1 moves from column 1 to column 3 and one row up, so index 2
    // lands at position 7 counted from the top. Literal runs are padded to an even number of
    // bytes: three RLE8 indexes take 4 bytes.
    const RleCase cases[] = {
        {"RLE8 runs, odd absolute run with padding, line and bitmap ends", 5, 2, false,
         raw({2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 5, 2, 0, 1}),
         {2, 2, 2, 2, 2, 1, 1, 2, 3, 1}},
        {"RLE8 delta skips pixels, which stay black", 4, 3, false,
         raw({1, 1, 0, 2, 2, 1, 1, 2, 0, 1}),
         {-1, -1, -1, -1, -1, -1, -1, 2, 1, -1, -1, -1}},
        {"RLE8 delta past the top row stops", 2, 2, false,
         raw({1, 1, 0, 2, 0, 5, 1, 2, 0, 1}),
         {-1, -1, 1, -1}},
        {"RLE8 run past the right edge is cut there", 3, 2, false,
         raw({5, 1, 0, 0, 1, 3, 0, 1}),
         {3, -1, -1, 1, 1, 1}},
        {"RLE8 lines past the top end the picture", 1, 1, false,
         raw({1, 2, 0, 0, 1, 3, 0, 1}),
         {2}},
        {"RLE8 absolute run cut short by the end of the bits", 4, 1, false,
         raw({0, 4, 1, 2}),
         {1, 2, -1, -1}},
        {"RLE8 stream without end of bitmap", 2, 1, false,
         raw({2, 4}),
         {4, 4}},
        {"RLE8 index past the table is black", 2, 1, false,
         raw({1, 200, 1, 5, 0, 1}),
         {-1, 5}},
        {"RLE4 alternating run and odd absolute run", 6, 1, true,
         raw({3, 0x12, 0, 3, 0x34, 0x50, 0, 1}),
         {1, 2, 1, 3, 4, 5}},
        {"RLE4 absolute run padded to a word", 6, 1, true,
         raw({0, 5, 0x12, 0x34, 0x50, 0, 1, 0x22, 0, 1}),
         {1, 2, 3, 4, 5, 2}},
        {"RLE4 delta", 3, 2, true,
         raw({1, 0x10, 0, 2, 1, 1, 1, 0x30, 0, 1}),
         {-1, -1, 3, 1, -1, -1}},
    };
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        BmpSpec spec = spec_of(c.width, c.height, c.four ? 4 : 8, four_colors, c.stream);
        spec.compression = c.four ? BI_RLE4 : BI_RLE8;
        const auto pixels = decode(spec);
        ASSERT_EQ(pixels.size(), c.want.size());
        // The stream fills the bottom row first, but want lists the top row first, so the first
        // case starts with the five 2s that come last in its stream.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            EXPECT_EQ(pixels[i], c.want[i] < 0 ? 0u : four_colors[c.want[i]]) << "pixel " << i;
    }
}

TEST(DibDecode, rle_pixels_no_run_reaches_are_black_in_a_new_or_recycled_bitmap)
{
    constexpr int side = 512;  // 1 MiB of pixels: large enough for its memory to be reused
    for (const bool recycled : {false, true}) {
        SCOPED_TRACE(recycled ? "recycled" : "new");
        // Done before both passes, so that memory kept from earlier bitmaps doesn't turn the "new"
        // pass into a recycled one.
        trim_large_blocks();
        if (recycled) {
            // The bitmap is destroyed at the end of this block and leaves white pixels in memory
            // the decoder may get next. A decoder that counted on fresh memory being zero would
            // let them show through.
            MemoryDc white(side, side, 0xFFFFFF);
        }
        // The stream draws one pixel of index 2 and ends, leaving 262143 of the 262144 pixels to
        // be black.
        BmpSpec spec = spec_of(side, side, 8, four_colors, raw({1, 2, 0, 1}));
        spec.compression = BI_RLE8;
        const auto pixels = decode(spec);
        ASSERT_EQ(pixels.size(), std::size_t(side) * side);
        EXPECT_EQ(pixels[std::size_t(side - 1) * side], four_colors[2]);  // the one run: bottom left
        EXPECT_EQ(pixels[std::size_t(side - 1) * side + 1], 0u);
        EXPECT_EQ(pixels[0], 0u);
        EXPECT_EQ(pixels.back(), 0u);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0u), std::ptrdiff_t(side) * side - 1);
    }
}

struct RefuseCase {
    const char* name;
    std::function<void(BmpSpec&)> change;
    std::size_t dib_cut;  // bytes taken off the header and table
};

TEST(DibDecode, refuses_what_it_cannot_read)
{
    // Each case spoils a sound 2 x 2 picture of 8 bits with 256 colours. Its header and table take
    // 40 + 256 * 4 = 1064 bytes, so a cut of 1060 leaves 4, not even a whole header, and a cut of
    // 1 breaks the last table entry. At 4 bytes a pixel, 30000 x 30000 would need 3.6 billion
    // bytes.
    const RefuseCase cases[] = {
        {"core header at 16 bits", [](BmpSpec& s) { s.header_size = 12; s.bit_count = 16; s.colors.clear(); }, 0},
        {"core header at 32 bits", [](BmpSpec& s) { s.header_size = 12; s.bit_count = 32; s.colors.clear(); }, 0},
        {"core header of zero width", [](BmpSpec& s) { s.header_size = 12; s.width = 0; }, 0},
        {"core header of zero height", [](BmpSpec& s) { s.header_size = 12; s.height = 0; }, 0},
        {"core header cut short", [](BmpSpec& s) { s.header_size = 12; s.colors.clear(); s.bits.clear(); }, 2},
        {"core colour table cut short", [](BmpSpec& s) { s.header_size = 12; }, 1},
        {"64-byte header", [](BmpSpec& s) { s.header_size = 64; }, 0},
        {"header cut short", [](BmpSpec&) {}, 1060},
        {"zero width", [](BmpSpec& s) { s.width = 0; }, 0},
        {"negative width", [](BmpSpec& s) { s.width = -4; }, 0},
        {"width past 16 bits", [](BmpSpec& s) { s.width = 70000; }, 0},
        {"zero height", [](BmpSpec& s) { s.height = 0; }, 0},
        {"most negative height", [](BmpSpec& s) { s.height = INT32_MIN; }, 0},
        {"2 bits a pixel", [](BmpSpec& s) { s.bit_count = 2; }, 0},
        {"RLE8 at 4 bits", [](BmpSpec& s) { s.bit_count = 4; s.compression = BI_RLE8; }, 0},
        {"RLE4 at 8 bits", [](BmpSpec& s) { s.compression = BI_RLE4; }, 0},
        {"compressed top down", [](BmpSpec& s) { s.compression = BI_RLE8; s.height = -2; }, 0},
        {"bit fields at 8 bits", [](BmpSpec& s) { s.compression = BI_BITFIELDS; }, 0},
        {"JPEG compression", [](BmpSpec& s) { s.compression = 4; }, 0},
        {"257 colours", [](BmpSpec& s) { s.clr_used = 257; }, 0},
        {"colour table cut short", [](BmpSpec&) {}, 1},
        {"30000 x 30000: over 256 MiB", [](BmpSpec& s) { s.width = s.height = 30000; s.compression = BI_RLE8; }, 0},
    };
    for (const RefuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        BmpSpec spec = spec_of(2, 2, 8, std::vector<std::uint32_t>(256, 0x123456), std::string(8, '\1'));
        c.change(spec);
        const std::string dib = dib_bytes(spec);
        const std::size_t bits_at = dib.size() - spec.bits.size();
        const auto* bytes = reinterpret_cast<const BYTE*>(dib.data());
        // The cut shortens only the size given for header and table; the pointer to the bits is
        // still taken from the full length.
        const Result<HBITMAP> made = create_dib_bitmap(nullptr, bytes, bits_at - c.dib_cut, bytes + bits_at, 8);
        // This must stop the test on failure, because the next line asks for a refusal that a
        // decoded bitmap doesn't have.
        ASSERT_FALSE(made.ok());
        EXPECT_FALSE(made.refusal().reason().empty());
    }
}

// The old entry point, handed a DIB in a global block, stays inside that block.
TEST(CreateDIBitmap, bounded_by_the_global_block_it_is_handed)
{
    // Two runs of four fill the bottom two rows, with 0, 0 between them to move up a line. Then
    // the bits end, and the upper two rows stay black.
    BmpSpec spec = spec_of(4, 4, 8, four_colors, raw({4, 1, 0, 0, 4, 2}));  // no end: runs out
    spec.compression = BI_RLE8;
    const std::string dib = dib_bytes(spec);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(dib.size()));
    auto* p = static_cast<BYTE*>(GlobalLock(block));
    std::memcpy(p, dib.data(), dib.size());
    // Header and bits lie in the same block, and the bits run to the end of the bytes copied into
    // it.
    const auto* info = reinterpret_cast<const BITMAPINFO*>(p);
    HBITMAP bitmap = CreateDIBitmap(nullptr, &info->bmiHeader, CBM_INIT,
                                    p + dib.size() - spec.bits.size(), info, DIB_RGB_COLORS);
    BitmapView view{};
    ASSERT_TRUE(view_bitmap(bitmap, &view));
    // The view has its top row first, so index 12 starts the last of four rows, drawn by the first
    // run with colour 1, and index 8 starts the row above it.
    EXPECT_EQ(view.pixels[12], 0x222222u);  // bottom row
    EXPECT_EQ(view.pixels[8], 0x333333u);
    EXPECT_EQ(view.pixels[0], 0u);
    // With DIB_PAL_COLORS the table would hold palette indexes instead of colours; this form is
    // refused with a null handle.
    EXPECT_EQ(CreateDIBitmap(nullptr, &info->bmiHeader, CBM_INIT, p, info, DIB_PAL_COLORS), nullptr);
    DeleteObject(bitmap);
    // The block is unlocked before it is freed, and p and info must not be used after that.
    GlobalUnlock(block);
    GlobalFree(block);
}

// Bits that lie in no global block have no size anyone can check, so none are read: a
// 64 x 64 header over a 16-byte buffer must not send the decoder past the buffer.
TEST(CreateDIBitmap, bits_outside_global_memory_are_refused_unread)
{
    // A 64 x 64 picture of 24 bits needs 192 * 64 = 12288 bytes, far more than the 16 supplied.
    BmpSpec spec = spec_of(64, 64, 24, {}, std::string(16, '\x7F'));
    const std::string header = dib_bytes(spec).substr(0, 40);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(header.data());
    auto bits = std::make_unique<BYTE[]>(16);  // on the heap, so a read past it is caught
    EXPECT_EQ(CreateDIBitmap(nullptr, &info->bmiHeader, CBM_INIT, bits.get(), info, DIB_RGB_COLORS), nullptr);

    // The header in a global block does not vouch for bits elsewhere either.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 40);
    auto* in_block = static_cast<BYTE*>(GlobalLock(block));
    std::memcpy(in_block, header.data(), 40);
    const auto* block_info = reinterpret_cast<const BITMAPINFO*>(in_block);
    EXPECT_EQ(CreateDIBitmap(nullptr, &block_info->bmiHeader, CBM_INIT, bits.get(), block_info, DIB_RGB_COLORS), nullptr);
    GlobalUnlock(block);
    GlobalFree(block);

    BitmapView view{};
    // Without CBM_INIT no bits are read, so the same header, though outside global memory, is
    // enough to create a bitmap of its size.
    HBITMAP blank = CreateDIBitmap(nullptr, &info->bmiHeader, 0, nullptr, nullptr, 0);
    ASSERT_TRUE(view_bitmap(blank, &view));
    EXPECT_EQ(view.width, 64);
    DeleteObject(blank);
}

} // namespace

// A device bitmap converted as it is drawn is, for every reader, the bitmap converted at once:
// after any sequence of partial copies, the copies and the whole bitmap hold what a full
// conversion gives.
#include "support/bmp_builder.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/globalmem.h"
#include "platform/kernel/globalmem_cache.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int W = 45;  // odd, and not a multiple of 8: spans start and end inside bytes
constexpr int H = 17;

std::uint32_t noise(int x, int y)
{
    std::uint32_t v = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
    v ^= v >> 13;
    return v * 0x5bd1e995u;
}

BmpSpec picture(int bits, int height = H)
{
    BmpSpec spec;
    spec.width = W;
    spec.height = height;
    spec.bit_count = bits;
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            spec.colors.push_back(noise(i, 99) & 0xFFFFFF);
    const std::uint32_t mask = bits >= 32 ? 0xFFFFFFFF : (1u << bits) - 1;
    spec.bits = pack_rows(W, height < 0 ? -height : height, bits,
                          [=](int x, int y) { return noise(x, y) & mask; });
    return spec;
}

// The packed DIB in a global block, as the image model holds it.
struct DibBlock {
    HGLOBAL handle;
    BYTE* bytes;
    DibFormat format;
    std::size_t size;
    explicit DibBlock(const std::string& dib)
        : handle(GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(dib.size()))),
          bytes(static_cast<BYTE*>(GlobalLock(handle))), size(dib.size())
    {
        std::memcpy(bytes, dib.data(), dib.size());
        const Result<DibFormat> parsed = parse_dib_format(bytes, size);
        EXPECT_TRUE(parsed.ok());
        if (parsed.ok())
            format = parsed.value();
    }
    ~DibBlock()
    {
        GlobalUnlock(handle);
        GlobalFree(handle);
    }
    HBITMAP make(Conversion when) const
    {
        return create_dib_bitmap_of(nullptr, format, bytes, bytes + format.bits_offset,
                                    size - format.bits_offset, when);
    }
};

std::vector<std::uint32_t> pixels_of(HBITMAP bitmap)
{
    BitmapView view{};
    EXPECT_TRUE(view_bitmap(bitmap, &view));
    return {view.pixels, view.pixels + std::size_t(view.width) * view.height};
}

// Copies (x, y, w x h) of `bitmap` to the same place of a blank bitmap and returns those pixels.
std::vector<std::uint32_t> copy_out(HBITMAP bitmap, const RECT& r)
{
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateCompatibleBitmap(nullptr, W, H);
    HGDIOBJ old_from = SelectObject(from, bitmap);
    HGDIOBJ old_to = SelectObject(to, target);
    BitBlt(to, r.left, r.top, r.right - r.left, r.bottom - r.top, from, r.left, r.top, SRCCOPY);
    SelectObject(from, old_from);
    SelectObject(to, old_to);
    DeleteDC(from);
    DeleteDC(to);
    std::vector<std::uint32_t> out = pixels_of(target);
    DeleteObject(target);
    return out;
}

struct Sequence {
    const char* name;
    std::vector<RECT> copies;
};

// Run-length pictures: runs and absolute runs from the encoder, and hand-made streams whose
// escapes (deltas within a row and over rows, lines past the top, a stream cut short) decide
// where each row starts.
BmpSpec rle_picture(bool four, std::string stream)
{
    BmpSpec spec;
    spec.width = W;
    spec.height = H;
    spec.bit_count = four ? 4 : 8;
    spec.compression = four ? BI_RLE4 : BI_RLE8;
    for (int i = 0; i < (1 << spec.bit_count); ++i)
        spec.colors.push_back(noise(i, 7) & 0xFFFFFF);
    spec.bits = std::move(stream);
    return spec;
}

std::string encoded(bool four)
{
    return rle_encode(W, H, four, [=](int x, int y) {
        const unsigned v = (x / 6 + y / 4) % 5 == 0 ? noise(x, y) : unsigned(x / 6 + y);
        return v % (four ? 16u : 256u);
    });
}


struct NamedDib {
    std::string name;
    BmpSpec spec;
};

std::vector<NamedDib> pictures()
{
    std::vector<NamedDib> out;
    for (int bits : {1, 4, 8, 16, 24, 32})
        for (const int height : {H, -H})
            out.push_back({std::to_string(bits) + " bits, height " + std::to_string(height), picture(bits, height)});
    for (const bool four : {false, true}) {
        const std::string form = four ? "RLE4 " : "RLE8 ";
        const std::string whole = encoded(four);
        out.push_back({form + "encoded runs and absolute runs", rle_picture(four, whole)});
        out.push_back({form + "stream cut inside a middle row", rle_picture(four, whole.substr(0, whole.size() / 2 + 1))});
        out.push_back({form + "deltas within a row and over rows",
                       rle_picture(four, raw({3, 0x12, 0, 2, 5, 0, 4, 0x34, 0, 0, 0, 2, 7, 3, 2, 0x56,
                                                0, 3, 0x11, 0x22, 0x30, 0, 0, 2, 0, 9, 6, 0x78, 0, 1}))});
        out.push_back({form + "delta past the top row",
                       rle_picture(four, raw({4, 0x21, 0, 0, 0, 2, 1, 40, 9, 0x33, 0, 1}))});
        out.push_back({form + "lines past the top",
                       rle_picture(four, std::string(2 * (H + 3), '\0') + raw({5, 0x44, 0, 1}))});
        out.push_back({form + "no stream at all", rle_picture(four, "")});
    }
    return out;
}

TEST(DibPending, every_reader_sees_the_fully_converted_bitmap)
{
    const Sequence sequences[] = {
        {"one middle part", {{9, 3, 30, 11}}},
        {"disjoint parts of the same rows, then between them", {{1, 2, 6, 9}, {33, 4, 41, 12}, {5, 0, 40, 17}}},
        {"overlapping parts", {{10, 0, 20, 17}, {15, 5, 44, 8}, {0, 6, 12, 7}}},
        {"top rows first, then bottom rows", {{0, 0, W, 3}, {2, H - 4, 20, H}, {0, 5, W, 9}}},
        {"one pixel at the right edge", {{W - 1, H - 1, W, H}}},
        {"a part reaching past the bitmap", {{-5, -5, 13, 4}, {40, 10, W + 20, H + 20}}},
        {"nothing copied before the whole is read", {}},
    };
    for (const NamedDib& picture : pictures()) {
        const DibBlock dib(dib_bytes(picture.spec));
        HBITMAP eager = dib.make(Conversion::now);
        ASSERT_NE(eager, nullptr) << picture.name;
        const std::vector<std::uint32_t> want = pixels_of(eager);
        DeleteObject(eager);
        for (const Sequence& s : sequences) {
            SCOPED_TRACE(testing::Message() << picture.name << ", " << s.name);
            HBITMAP lazy = dib.make(Conversion::when_drawn);
            ASSERT_NE(lazy, nullptr);
            for (const RECT& r : s.copies) {
                const std::vector<std::uint32_t> copied = copy_out(lazy, r);
                const RECT in = {std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0),
                                 std::min<LONG>(r.right, W), std::min<LONG>(r.bottom, H)};
                for (int y = in.top; y < in.bottom; ++y)
                    for (int x = in.left; x < in.right; ++x)
                        ASSERT_EQ(copied[y * W + x], want[y * W + x]) << x << "," << y;
            }
            EXPECT_EQ(pixels_of(lazy), want);
            DeleteObject(lazy);
        }
    }
}

// A copy to another place takes the pending pixels straight from the DIB: exactly the copied
// rectangle changes, with what a full conversion gives, wherever a span starts inside a byte.
TEST(DibPending, a_copy_elsewhere_writes_exactly_its_rectangle)
{
    const RECT parts[] = {{3, 1, 4, 2}, {5, 2, 38, 15}, {7, 0, 9, H}, {0, 4, W, 5}, {41, 16, W, H}};
    constexpr POINT at{11, 6};  // where the part's corner lands in the target
    constexpr std::uint32_t sentinel = 0x00ABCDEF;
    for (const NamedDib& picture : pictures()) {
        const DibBlock dib(dib_bytes(picture.spec));
        HBITMAP eager = dib.make(Conversion::now);
        const std::vector<std::uint32_t> want = pixels_of(eager);
        DeleteObject(eager);
        for (const RECT& r : parts) {
            SCOPED_TRACE(testing::Message() << picture.name << ", from " << r.left << "," << r.top);
            HBITMAP lazy = dib.make(Conversion::when_drawn);
            HDC from = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(from, lazy);
            MemoryDc to(W + 20, H + 20, sentinel);
            BitBlt(to.dc, at.x, at.y, r.right - r.left, r.bottom - r.top, from, r.left, r.top, SRCCOPY);
            for (int y = 0; y < H + 20; ++y)
                for (int x = 0; x < W + 20; ++x) {
                    const int sx = x - at.x + r.left, sy = y - at.y + r.top;
                    const bool inside = sx >= r.left && sx < r.right && sy >= r.top && sy < r.bottom;
                    ASSERT_EQ(to.at(x, y), inside ? want[sy * W + sx] : sentinel) << x << "," << y;
                }
            SelectObject(from, old);
            DeleteDC(from);
            EXPECT_EQ(pixels_of(lazy), want);
            DeleteObject(lazy);
        }
    }
}

// A run-length bitmap's rows are written whole when first read: memory that held another
// picture shows nothing of it where no run lands.
TEST(DibPending, rle_rows_are_black_where_no_run_lands_in_recycled_memory)
{
    constexpr int side = 512;  // 1 MiB of pixels: its memory is reused
    trim_large_blocks();
    {
        MemoryDc white(side, side, 0xFFFFFF);
    }
    BmpSpec spec = rle_picture(false, raw({1, 2, 0, 1}));
    spec.width = spec.height = side;
    const DibBlock dib(dib_bytes(spec));
    HBITMAP lazy = dib.make(Conversion::when_drawn);
    ASSERT_NE(lazy, nullptr);
    HDC from = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(from, lazy);
    MemoryDc to(side, side, 0x123456);
    BitBlt(to.dc, 0, side - 8, 8, 8, from, 0, side - 8, SRCCOPY);
    EXPECT_EQ(to.at(0, side - 1), spec.colors[2]);
    EXPECT_EQ(to.at(1, side - 1), 0u);
    EXPECT_EQ(to.at(7, side - 8), 0u);
    SelectObject(from, old);
    DeleteDC(from);
    const std::vector<std::uint32_t> pixels = pixels_of(lazy);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0u), std::ptrdiff_t(side) * side - 1);
    DeleteObject(lazy);
}

// Drawing on a bitmap still waiting for its DIB keeps what was drawn: the rest of it is
// converted first, not over the drawing later.
TEST(DibPending, drawing_on_the_bitmap_is_not_overwritten_later)
{
    const DibBlock dib(dib_bytes(picture(24)));
    HBITMAP lazy = dib.make(Conversion::when_drawn);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, lazy);
    BitBlt(dc, 0, 0, 4, 4, nullptr, 0, 0, WHITENESS);
    SelectObject(dc, old);
    DeleteDC(dc);
    const std::vector<std::uint32_t> pixels = pixels_of(lazy);
    EXPECT_EQ(pixels[0], 0xFFFFFFu);
    EXPECT_EQ(pixels[3 * W + 3], 0xFFFFFFu);
    HBITMAP eager = dib.make(Conversion::now);
    EXPECT_EQ(pixels[10 * W + 20], pixels_of(eager)[10 * W + 20]);
    DeleteObject(eager);
    DeleteObject(lazy);
}

// Once settled, the bitmap no longer needs the DIB: its block may go.
TEST(DibPending, a_settled_bitmap_outlives_its_dib)
{
    std::vector<std::uint32_t> want;
    HBITMAP lazy = nullptr;
    {
        const DibBlock dib(dib_bytes(picture(8)));
        HBITMAP eager = dib.make(Conversion::now);
        want = pixels_of(eager);
        DeleteObject(eager);
        lazy = dib.make(Conversion::when_drawn);
        copy_out(lazy, {3, 3, 9, 9});
        settle_bitmap(lazy);
    }  // the block is freed here
    EXPECT_EQ(pixels_of(lazy), want);
    DeleteObject(lazy);
}

} // namespace

/*
 * Draws small bitmaps with BitBlt and compares the resulting pixels with values worked out in case
 * tables. The copy test gives each source pixel its own colour, so a shift by one pixel or a
 * swapped axis shows up. It varies viewport origins, clip and extents, while the other tests cover
 * the raster operations, calls without a source and copies inside one bitmap.
 */
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Source pixels end in the byte 0x7F and this ends in 0xEE, so an untouched pixel can't pass for a
// copied one.
constexpr std::uint32_t background = 0xEEEEEE;

// Source pixel at (x, y) of the 4 x 3 source: distinct everywhere.
std::uint32_t source_pixel(int x, int y) { return 0x010000u * (x + 1) + 0x000100u * (y + 1) + 0x7F; }

void fill_source(MemoryDc& source)
{
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            source.set(x, y, source_pixel(x, y));
}

struct BltCase {
    const char* name;
    POINT dest_origin;
    std::optional<RECT> dest_clip;  // device coordinates
    POINT source_origin;
    int x, y, width, height, source_x, source_y;
    // Expected: device pixels of `copied` (in the 8 x 6 destination) show source pixel
    // (x + shift.x, y + shift.y); all others keep the background.
    RECT copied;
    // Added to a device position to find its source pixel. For the copy placed at (2, 1) it is
    // (-2, -1), so device pixel (2, 1) must show source pixel (0, 0).
    POINT shift;
};

TEST(BitBlt, srccopy_is_clipped_to_both_bitmaps_and_the_clip)
{
    // In the update case, origin (3, 2) puts the 4 x 3 copy at columns 3 to 6 and rows 2 to 4, and
    // the clip keeps columns 4 and 5. With source_x -2 and x 3, the first two columns have no
    // source, so drawing starts at column 5.
    const BltCase cases[] = {
        {"whole source at the corner", {0, 0}, {}, {0, 0}, 0, 0, 4, 3, 0, 0, {0, 0, 4, 3}, {0, 0}},
        {"placed at (2, 1)", {0, 0}, {}, {0, 0}, 2, 1, 4, 3, 0, 0, {2, 1, 6, 4}, {-2, -1}},
        {"part of the source", {0, 0}, {}, {0, 0}, 1, 1, 2, 2, 1, 1, {1, 1, 3, 3}, {0, 0}},
        {"asks past the source's right edge", {0, 0}, {}, {0, 0}, 0, 0, 6, 3, 2, 0, {0, 0, 2, 3}, {2, 0}},
        {"asks before the source's left edge", {0, 0}, {}, {0, 0}, 3, 0, 4, 3, -2, 0, {5, 0, 7, 3}, {-5, 0}},
        {"past the destination's edge", {0, 0}, {}, {0, 0}, 6, 4, 4, 3, 0, 0, {6, 4, 8, 6}, {-6, -4}},
        {"wholly outside the destination", {0, 0}, {}, {0, 0}, 9, 0, 4, 3, 0, 0, {0, 0, 0, 0}, {0, 0}},
        {"destination viewport origin", {3, 2}, {}, {0, 0}, 0, 0, 4, 3, 0, 0, {3, 2, 7, 5}, {-3, -2}},
        {"viewport and clip of an update", {3, 2}, RECT{4, 2, 6, 6}, {0, 0}, 0, 0, 4, 3, 0, 0, {4, 2, 6, 5}, {-3, -2}},
        {"negative viewport origin", {-1, -1}, {}, {0, 0}, 0, 0, 4, 3, 0, 0, {0, 0, 3, 2}, {1, 1}},
        {"source viewport origin", {0, 0}, {}, {1, 0}, 0, 0, 4, 3, 0, 0, {0, 0, 3, 3}, {1, 0}},
        {"empty clip", {0, 0}, RECT{2, 2, 2, 5}, {0, 0}, 0, 0, 4, 3, 0, 0, {0, 0, 0, 0}, {0, 0}},
        {"zero width", {0, 0}, {}, {0, 0}, 0, 0, 0, 3, 0, 0, {0, 0, 0, 0}, {0, 0}},
        {"negative height", {0, 0}, {}, {0, 0}, 0, 0, 4, -3, 0, 0, {0, 0, 0, 0}, {0, 0}},
        {"huge extents", {0, 0}, {}, {0, 0}, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, {0, 0, 4, 3}, {0, 0}},
    };
    for (const BltCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDc source(4, 3);
        fill_source(source);
        SetViewportOrgEx(source.dc, c.source_origin.x, c.source_origin.y, nullptr);
        SurfaceDc dest(8, 6, 10, background);  // stride wider than the rows
        SetViewportOrgEx(dest.dc, c.dest_origin.x, c.dest_origin.y, nullptr);
        if (c.dest_clip)
            set_clip_rect(dest.dc, &*c.dest_clip);
        // Success is expected even where nothing is drawn, as with an empty clip, zero width or
        // negative height.
        EXPECT_TRUE(BitBlt(dest.dc, c.x, c.y, c.width, c.height, source.dc, c.source_x, c.source_y, SRCCOPY));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // The right and bottom edges are exclusive, as usual for a RECT, so {0, 0, 0, 0}
                // contains no pixel.
                const bool in = x >= c.copied.left && x < c.copied.right && y >= c.copied.top && y < c.copied.bottom;
                const std::uint32_t want = in ? source_pixel(x + c.shift.x, y + c.shift.y) : background;
                ASSERT_EQ(dest.at(x, y), want) << "at " << x << "," << y;
            }
        EXPECT_EQ(dest.pixels[8], background);  // the stride's spare pixels are not drawn on
    }
}

struct RopCase {
    const char* name;
    DWORD rop;
    std::uint32_t dest, source, brush, want;
};

TEST(BitBlt, raster_operations_combine_pattern_source_and_destination)
{
    // The inputs are chosen so that each result can be checked by hand: SRCINVERT gives 0x0F0F0F ^
    // 0x123456 = 0x1D3B59, and PATINVERT gives 0xFF0000 ^ 0x0F0F0F = 0xF00F0F.
    const RopCase cases[] = {
        {"SRCCOPY", SRCCOPY, 0x0F0F0F, 0x123456, 0, 0x123456},
        {"BLACKNESS", BLACKNESS, 0x0F0F0F, 0x123456, 0, 0x000000},
        {"WHITENESS", WHITENESS, 0x0F0F0F, 0x123456, 0, 0xFFFFFF},
        {"PATCOPY", PATCOPY, 0x0F0F0F, 0x123456, 0x00FF00, 0x00FF00},
        {"SRCINVERT", SRCINVERT, 0x0F0F0F, 0x123456, 0, 0x1D3B59},
        {"SRCAND", SRCAND, 0x0F0F0F, 0x123456, 0, 0x020406},
        {"SRCPAINT", SRCPAINT, 0x0F0F0F, 0x123456, 0, 0x1F3F5F},
        {"NOTSRCCOPY", NOTSRCCOPY, 0x0F0F0F, 0x123456, 0, 0xEDCBA9},
        {"DSTINVERT", DSTINVERT, 0x0F0F0F, 0x123456, 0, 0xF0F0F0},
        {"PATINVERT", PATINVERT, 0x0F0F0F, 0x123456, 0xFF0000, 0xF00F0F},
    };
    for (const RopCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDc source(2, 2, c.source);
        MemoryDc dest(2, 2, c.dest);
        // The table writes colours with red in the high byte, while a COLORREF holds red in the
        // low byte, so the channels are taken apart and passed to RGB one by one.
        HBRUSH brush = CreateSolidBrush(RGB(c.brush >> 16, (c.brush >> 8) & 0xFF, c.brush & 0xFF));
        HGDIOBJ old = SelectObject(dest.dc, brush);
        EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 2, 2, source.dc, 0, 0, c.rop));
        EXPECT_EQ(dest.at(1, 1), c.want);
        // A brush must not be deleted while a DC still has it selected, so the old one goes back
        // first.
        SelectObject(dest.dc, old);
        DeleteObject(brush);
    }
}

TEST(BitBlt, operations_without_source_need_none)
{
    MemoryDc dest(3, 3, 0x0F0F0F);
    // The 5 x 5 request at (1, 1) reaches past the 3 x 3 bitmap and is cut to its lower right 2 x
    // 2 pixels, leaving (0, 0) as it was.
    EXPECT_TRUE(BitBlt(dest.dc, 1, 1, 5, 5, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(dest.at(0, 0), 0x0F0F0Fu);
    EXPECT_EQ(dest.at(2, 2), 0xFFFFFFu);
    // SRCCOPY reads a source, so a null source DC makes the call fail.
    EXPECT_FALSE(BitBlt(dest.dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

TEST(BitBlt, overlapping_copy_within_one_bitmap)
{
    MemoryDc dc(4, 3);
    fill_source(dc);
    // Source and target overlap: (3, 2) is filled from (2, 1), which this same copy overwrites
    // with (1, 0). Working from the top left without a buffer would read the new value instead of
    // the old one.
    BitBlt(dc.dc, 1, 1, 3, 2, dc.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.at(3, 2), source_pixel(2, 1));
    EXPECT_EQ(dc.at(1, 1), source_pixel(0, 0));
    // Now the copy runs the other way and inverts. Position (1, 1) holds the original (0, 0) since
    // the first copy, so its complement is due at (0, 0); the mask drops the unused high byte.
    BitBlt(dc.dc, 0, 0, 3, 2, dc.dc, 1, 1, NOTSRCCOPY);
    EXPECT_EQ(dc.at(0, 0), ~source_pixel(0, 0) & 0xFFFFFF);
    EXPECT_EQ(dc.at(2, 1), ~source_pixel(2, 1) & 0xFFFFFF);
}

} // namespace

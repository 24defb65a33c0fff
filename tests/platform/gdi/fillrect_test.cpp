/*
 * Fills small in-memory surfaces through a DC and compares the pixels with tables of expected
 * results. A logical rectangle is moved by the viewport origin and cut by the clip and the surface
 * edges before it is painted; the clip test reads the same mapping backwards through GetClipBox.
 * The last test sets the surface's `known_black` flag, after which drawing widens the `drawn` box,
 * and a black fill writes inside that box only and empties it once it is wholly covered.
 */
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FillCase {
    const char* name;
    POINT origin;
    RECT clip_logical;  // IntersectClipRect after the origin is set; empty right: none
    RECT rect;
    RECT filled;  // device pixels of the 6 x 4 surface expected filled
};

TEST(FillRect, fills_within_clip_after_the_viewport_origin)
{
    // In the row with a clip in logical units, origin (2,1) turns the clip into device (2,1)-(3,2)
    // and the fill into (-7,-8)-(11,10), so one pixel is left. The inverted rectangle paints
    // nothing, yet FillRect must still return 1.
    const FillCase cases[] = {
        {"whole", {0, 0}, {}, {0, 0, 6, 4}, {0, 0, 6, 4}},
        {"right and bottom excluded", {0, 0}, {}, {1, 1, 3, 2}, {1, 1, 3, 2}},
        {"beyond the surface", {0, 0}, {}, {-5, -5, 50, 2}, {0, 0, 6, 2}},
        {"moved by the origin", {2, 1}, {}, {0, 0, 2, 2}, {2, 1, 4, 3}},
        {"clipped", {0, 0}, {1, 0, 3, 9}, {0, 0, 6, 4}, {1, 0, 3, 4}},
        {"clip in logical units", {2, 1}, {0, 0, 1, 1}, {-9, -9, 9, 9}, {2, 1, 3, 2}},
        {"inverted rectangle", {0, 0}, {}, {4, 3, 1, 1}, {0, 0, 0, 0}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDc surface(6, 4, 6, 0x111111);
        SetViewportOrgEx(surface.dc, c.origin.x, c.origin.y, nullptr);
        if (c.clip_logical.right != 0)
            IntersectClipRect(surface.dc, c.clip_logical.left, c.clip_logical.top,
                              c.clip_logical.right, c.clip_logical.bottom);
        HBRUSH brush = CreateSolidBrush(RGB(0xAA, 0xBB, 0xCC));
        EXPECT_EQ(FillRect(surface.dc, &c.rect, brush), 1);
        DeleteObject(brush);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) {
                const bool in = x >= c.filled.left && x < c.filled.right && y >= c.filled.top
                    && y < c.filled.bottom;
                // A COLORREF holds red in its low byte, a pixel in bits 16 to 23: RGB(0xAA, 0xBB,
                // 0xCC) is the number 0xCCBBAA but is stored as 0xAABBCC. Three different channels
                // make a swap show.
                ASSERT_EQ(surface.at(x, y), in ? 0xAABBCCu : 0x111111u) << x << "," << y;
            }
    }
}

TEST(FillRect, hollow_brush_fills_nothing)
{
    SurfaceDc surface(2, 2, 2, 0x111111);
    const RECT all{0, 0, 2, 2};
    EXPECT_EQ(FillRect(surface.dc, &all, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
    EXPECT_EQ(surface.at(1, 1), 0x111111u);
}

TEST(Clip, box_and_reset_follow_the_origin)
{
    SurfaceDc surface(10, 8, 10, 0);
    RECT box{};
    EXPECT_EQ(GetClipBox(surface.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 10);
    SetViewportOrgEx(surface.dc, 3, 2, nullptr);
    // Subtracting the origin (3,2) gives the logical box expected below: 4-3=1, 4-2=2, 6-3=3,
    // 7-2=5.
    const RECT update{4, 4, 6, 7};  // device
    EXPECT_EQ(set_clip_rect(surface.dc, &update), SIMPLEREGION);
    GetClipBox(surface.dc, &box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.top, 2);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 5);
    // The logical unit square is device (3,2)-(4,3) and ends where the clip begins, as right and
    // bottom edges are excluded. The clip is now empty until the null reset restores the whole
    // surface.
    EXPECT_EQ(IntersectClipRect(surface.dc, 0, 0, 1, 1), NULLREGION);  // outside (4..6, 4..7)
    EXPECT_EQ(set_clip_rect(surface.dc, nullptr), SIMPLEREGION);
    GetClipBox(surface.dc, &box);
    EXPECT_EQ(box.left, -3);
    EXPECT_EQ(box.bottom, 6);
    POINT old{};
    EXPECT_TRUE(SetViewportOrgEx(surface.dc, 0, 0, &old));
    EXPECT_EQ(old.x, 3);
    EXPECT_EQ(old.y, 2);
}


// On a surface its owner marks black, black fills write only where something was drawn, and
// `drawn` bounds everything that is not black.
struct BlackCase {
    const char* name;
    // Null when nothing is drawn first. A clip set in here stays on the DC and also limits the
    // black fill that follows.
    std::function<void(HDC)> drawing;
    RECT black_fill;            // then filled black
    RECT want_drawn;            // afterwards
    std::vector<POINT> written; // pixels the black fill wrote (0); all others keep 0x111111
};

TEST(FillRect, a_surface_known_black_is_written_only_where_drawn)
{
    // Marked pixels are 0x111111 here, not black, so the test sees what a fill writes.
    const RECT all{0, 0, 6, 4};
    auto fill = [](HDC dc, RECT r, COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    };
    // The box does not shrink to fit: black over column 1 of a drawn (1,1)-(4,2) writes one pixel,
    // but the box stays as it was while red remains in it.
    const BlackCase cases[] = {
        {"nothing drawn: a black fill writes nothing", nullptr, all, {0, 0, 0, 0}, {}},
        {"a red fill, then black over all of it", [&](HDC dc) { fill(dc, {1, 1, 3, 2}, RGB(255, 0, 0)); },
         all, {0, 0, 0, 0}, {{1, 1}, {2, 1}}},
        {"a red fill, then black over part of it", [&](HDC dc) { fill(dc, {1, 1, 4, 2}, RGB(255, 0, 0)); },
         {0, 0, 2, 4}, {1, 1, 4, 2}, {{1, 1}}},
        {"two fills drawn: one box around both", [&](HDC dc) {
             // The box around both is (0,0)-(5,4), so a black fill of column 5 alone misses it and
             // writes nothing.
             fill(dc, {0, 0, 1, 1}, RGB(255, 0, 0));
             fill(dc, {4, 3, 5, 4}, RGB(0, 255, 0));
         }, {5, 0, 6, 4}, {0, 0, 5, 4}, {}},
        {"WHITENESS counts as drawing, BLACKNESS as a black fill", [&](HDC dc) {
             BitBlt(dc, 2, 2, 2, 1, nullptr, 0, 0, WHITENESS);
             BitBlt(dc, 0, 0, 6, 4, nullptr, 0, 0, BLACKNESS);
         }, all, {0, 0, 0, 0}, {{2, 2}, {3, 2}}},
        {"a copy from a bitmap", [&](HDC dc) {
             MemoryDc white(2, 2, 0xFFFFFF);
             BitBlt(dc, 4, 2, 2, 2, white.dc, 0, 0, SRCCOPY);
         }, all, {0, 0, 0, 0}, {{4, 2}, {5, 2}, {4, 3}, {5, 3}}},
        {"a black fill clipped short of the drawing keeps it", [&](HDC dc) {
             fill(dc, {0, 0, 6, 1}, RGB(255, 0, 0));
             IntersectClipRect(dc, 0, 0, 3, 4);
         }, all, {0, 0, 6, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const BlackCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDc surface(6, 4, 6, 0x111111);
        // Has to be set before the drawing runs, so that the drawing is recorded in `drawn`.
        surface.surface.known_black = true;
        if (c.drawing)
            c.drawing(surface.dc);
        // Taken after the drawing, so the comparison at the end isolates what the black fill
        // changed.
        std::vector<std::uint32_t> before = surface.pixels;
        EXPECT_EQ(FillRect(surface.dc, &c.black_fill, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
        const RECT drawn = surface.surface.drawn;
        EXPECT_TRUE(drawn.left == c.want_drawn.left && drawn.top == c.want_drawn.top
                    && drawn.right == c.want_drawn.right && drawn.bottom == c.want_drawn.bottom)
            << drawn.left << "," << drawn.top << "," << drawn.right << "," << drawn.bottom;
        for (const POINT& p : c.written) {
            EXPECT_EQ(surface.at(p.x, p.y), 0u) << p.x << "," << p.y;
            before[std::size_t(p.y) * 6 + p.x] = 0;
        }
        EXPECT_EQ(surface.pixels, before) << "the black fill wrote elsewhere";
    }
}

} // namespace

#include "pixels.h"

#include <gtest/gtest.h>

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
    const RECT update{4, 4, 6, 7};  // device
    EXPECT_EQ(set_clip_rect(surface.dc, &update), SIMPLEREGION);
    GetClipBox(surface.dc, &box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.top, 2);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 5);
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

} // namespace

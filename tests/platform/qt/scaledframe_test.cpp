// A surface widened to n x n device pixels a pixel for a window of device pixels: only the
// part asked for changes, and the window's edge cuts the last squares.
#include "platform/qt/scaledframe.h"

#include <gtest/gtest.h>

namespace {

using screen::ScaledFrame;

// A 3 x 2 surface whose pixel (x, y) is 10 * y + x + 1.
struct SmallSurface {
    std::uint32_t pixels[6] = {1, 2, 3, 11, 12, 13};
    Surface surface{pixels, 3, 2, 3, false, RECT{0, 0, 0, 0}};
};

TEST(ScaledFrame, widens_each_pixel_and_cuts_at_the_windows_edge)
{
    SmallSurface small;
    ScaledFrame frame;
    frame.resize(5, 3, 2);  // odd: the last column and row of squares are cut
    EXPECT_EQ(frame.surface_width(), 3);
    EXPECT_EQ(frame.surface_height(), 2);
    const QRegion changed = frame.update(small.surface, QRegion(0, 0, 3, 2));
    EXPECT_EQ(changed, QRegion(0, 0, 5, 3));
    const Surface out = frame.frame();
    const std::uint32_t expected[3][5] = {{1, 1, 2, 2, 3}, {1, 1, 2, 2, 3}, {11, 11, 12, 12, 13}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(out.pixels[y * out.stride + x], expected[y][x]) << x << ", " << y;
}

TEST(ScaledFrame, changes_only_the_part_asked_for)
{
    SmallSurface small;
    ScaledFrame frame;
    frame.resize(6, 4, 2);
    const QRegion changed = frame.update(small.surface, QRegion(1, 1, 1, 1));
    EXPECT_EQ(changed, QRegion(2, 2, 2, 2));
    const Surface out = frame.frame();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(out.pixels[y * out.stride + x], (x / 2 == 1 && y / 2 == 1) ? 12u : 0u) << x << ", " << y;
    EXPECT_TRUE(frame.update(Surface{}, QRegion(0, 0, 3, 2)).isEmpty()) << "no pixels, nothing changed";
}

}  // namespace

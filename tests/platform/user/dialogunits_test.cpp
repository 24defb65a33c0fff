#include "platform/user/dialogunits.h"

#include <gtest/gtest.h>

namespace {

struct UnitCase {
    const char* what;
    int x, y, cx, cy;
    DialogBaseUnits units;
    RECT expected;
};

TEST(DialogUnits, items_scale_by_quarter_width_and_eighth_height)
{
    const UnitCase cases[] = {
        {"exact multiples", 8, 16, 40, 8, {8, 16}, {16, 32, 96, 48}},
        {"setup OK button at 7x13", 23, 158, 27, 14, {7, 13}, {40, 257, 87, 280}},
        {"halves round up", 2, 4, 2, 4, {5, 10}, {3, 5, 6, 10}},
        {"negative position", -4, -8, 4, 8, {6, 12}, {-6, -12, 0, 0}},
        {"zero size", 10, 10, 0, 0, {6, 12}, {15, 15, 15, 15}},
        {"negative size is empty", 0, 0, -10, -10, {6, 12}, {0, 0, 0, 0}},
        {"degenerate font counts as 1x1", 8, 8, 8, 8, {0, -3}, {2, 1, 4, 2}},
        {"largest template values", 32767, 32767, 32767, 32767, {100, 100},
         {819175, 409588, 1638350, 819176}},
    };
    for (const UnitCase& c : cases) {
        const RECT r = dialog_units_to_pixels(c.x, c.y, c.cx, c.cy, c.units);
        EXPECT_EQ(r.left, c.expected.left) << c.what;
        EXPECT_EQ(r.top, c.expected.top) << c.what;
        EXPECT_EQ(r.right, c.expected.right) << c.what;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
    }
}

TEST(DialogUnits, average_width_rounds_over_fifty_two_letters)
{
    EXPECT_EQ(average_char_width(52 * 7), 7);
    EXPECT_EQ(average_char_width(52 * 7 + 25), 7);
    EXPECT_EQ(average_char_width(52 * 7 + 26), 8);
    EXPECT_EQ(average_char_width(0), 1);
    EXPECT_EQ(average_char_width(-5), 1);
}

}  // namespace

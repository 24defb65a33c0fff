/*
 * Checks the arithmetic that turns dialog units into pixels, using plain numbers and no window or
 * font. The tests cover the conversion of a rectangle, the average character width it is based on,
 * and the widening of that width when a button's text would not fit. The last test feeds its
 * widened width back into the conversion to confirm that the button really has room.
 */
#include "platform/user/dialogunits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Position and size are in dialog units; expected holds pixel edges, so right and bottom are
// position plus size.
struct UnitCase {
    const char* what;
    int x, y, cx, cy;
    DialogBaseUnits units;
    RECT expected;
};

TEST(DialogUnits, items_scale_by_quarter_width_and_eighth_height)
{
    // Position and size are rounded separately and then added. For the setup OK button, 23 x 7 / 4
    // = 40.25 gives left 40 and 27 x 7 / 4 = 47.25 gives width 47, so right is 87; rounding the
    // sum 50 x 7 / 4 = 87.5 would give 88.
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
    // The argument is the total width of 52 letters, rounded to the nearest pixel: 389 / 52 is
    // 7.48 and gives 7, 390 / 52 is exactly 7.5 and gives 8. The result never drops below 1.
    EXPECT_EQ(average_char_width(52 * 7), 7);
    EXPECT_EQ(average_char_width(52 * 7 + 25), 7);
    EXPECT_EQ(average_char_width(52 * 7 + 26), 8);
    EXPECT_EQ(average_char_width(0), 1);
    EXPECT_EQ(average_char_width(-5), 1);
}

// A push button too narrow for its text in the desktop's font widens the dialog's units until
// the text, its frame and a margin of half a character each side fit; one that fits keeps them.
TEST(DialogUnits, a_push_button_too_narrow_for_its_text_widens_the_units)
{
    const struct {
        const char* what;
        int char_width;
        int cx;
        int text_width;
        int expected;
    } cases[] = {
        {"fits with room", 7, 38, 40, 7},            // 66 pixels for 40 + 2 x (2 + 3)
        {"fits exactly", 7, 40, 60, 7},              // 70 for 60 + 10
        {"one pixel short", 7, 40, 61, 8},           // 71 wanted: 8 gives 80
        {"the old font's button", 7, 38, 62, 8},     // 72 wanted of 66: 76 at 8
        {"small font, margin of two", 3, 40, 20, 3}, // 30 for 20 + 2 x (2 + 2)
        {"no text", 7, 38, 0, 7},
        {"no width", 7, 0, 50, 7},
    };
    for (const auto& c : cases) {
        const int width = char_width_for_button(c.char_width, c.cx, c.text_width);
        EXPECT_EQ(width, c.expected) << c.what;
        // Without text or width there is nothing to fit, and a button of width 0 could not meet
        // the bound.
        if (c.cx > 0 && c.text_width > 0) {
            const RECT r = dialog_units_to_pixels(0, 0, c.cx, 10, DialogBaseUnits{width, 16});
            // The margin comes from the width before widening: for text 61 at width 7 the bound is
            // 61 + 4 + 2 x 3 = 71, and the widened button has 80.
            EXPECT_GE(r.right - r.left, c.text_width + 4 + 2 * std::max(2, c.char_width / 2)) << c.what;
        }
    }
}

}  // namespace

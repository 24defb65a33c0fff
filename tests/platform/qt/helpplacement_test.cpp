/*
 * Checks how place_help_window chooses a rectangle for a help window from the owner's rectangle,
 * the available area, a wanted size and a least size. The table test compares exact rectangles,
 * then tests separately that the result clears the owner and stays in the area. The other two
 * tests check bounds alone, for an owner that leaves no usable side and for a least size larger
 * than the wanted one.
 */
#include "platform/qt/helpplacement.h"

#include <gtest/gtest.h>

namespace {

using screen::HelpPlacement;
using screen::place_help_window;

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Edges may coincide: a window lifted until its bottom is 800 is still inside an area ending at
// 800.
bool inside(const RECT& r, const RECT& area)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

struct PlaceCase {
    const char* what;
    RECT owner;
    RECT available;
    RECT expected;
};

// The help window asks for 560 x 480 and is of use down to 240 x 160.
HelpPlacement placement(const PlaceCase& c) { return {c.owner, c.available, 560, 480, 240, 160}; }

TEST(HelpPlacement, goes_to_the_first_side_with_room_else_the_roomiest_shrunk_to_fit)
{
    // The expected rectangles leave 8 pixels beside the owner: on the right, 485 + 8 = 493 and 493
    // + 560 = 1053; on the left, 700 - 8 - 560 = 132.
    const PlaceCase cases[] = {
        {"room on the right: level with the owner's top", {5, 30, 485, 345}, {0, 0, 1280, 800},
         {493, 30, 1053, 510}},
        {"owner on the right: to its left", {700, 100, 1180, 415}, {0, 0, 1600, 900},
         {132, 100, 692, 580}},
        {"near the bottom: lifted to stay on the screen", {5, 600, 485, 760}, {0, 0, 1280, 800},
         {493, 320, 1053, 800}},
        {"too narrow beside: below", {0, 0, 480, 345}, {0, 0, 800, 1000}, {0, 353, 560, 833}},
        {"small screen: the roomiest side, shorter", {5, 30, 485, 345}, {0, 0, 800, 600},
         {5, 353, 565, 600}},
        {"a panel on the left: below, shorter", {100, 30, 580, 345}, {60, 0, 1024, 768},
         {100, 353, 660, 768}},
    };
    for (const PlaceCase& c : cases) {
        const RECT r = place_help_window(placement(c));
        EXPECT_EQ(r.left, c.expected.left) << c.what;
        EXPECT_EQ(r.top, c.expected.top) << c.what;
        EXPECT_EQ(r.right, c.expected.right) << c.what;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
        EXPECT_FALSE(overlap(r, c.owner)) << c.what;
        EXPECT_TRUE(inside(r, c.available)) << c.what;
    }
}

TEST(HelpPlacement, a_screen_too_small_for_any_side_keeps_the_window_on_it)
{
    // The owner fills a 640 x 480 screen: the help window cannot avoid it, but stays whole.
    const RECT screen_area{0, 0, 640, 480};
    // Strips 10 pixels wide remain beside and below the owner, far under the least 240 x 160, so
    // overlap is not tested here.
    const RECT r = place_help_window({{0, 0, 630, 470}, screen_area, 560, 480, 240, 160});
    EXPECT_TRUE(inside(r, screen_area));
    EXPECT_GE(r.right - r.left, 240);
    EXPECT_GE(r.bottom - r.top, 160);
}

TEST(HelpPlacement, a_least_size_above_the_wanted_one_is_no_fault)
{
    const RECT r = place_help_window({{0, 0, 480, 345}, {0, 0, 600, 500}, 200, 100, 300, 300});
    EXPECT_LE(r.right - r.left, 200);
    EXPECT_LE(r.bottom - r.top, 100);
}

}  // namespace

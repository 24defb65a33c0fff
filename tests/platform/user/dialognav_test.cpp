#include "platform/user/dialognav.h"

#include <gtest/gtest.h>

namespace {

// The shape of a typical dialog: buttons, a list without tab stop, an edit field, a label.
const std::vector<NavControl> dialog = {
    {104, true, true, true, false},   // 0 Add
    {1, true, true, true, true},      // 1 OK (default)
    {2, true, true, true, false},     // 2 CANCEL
    {102, false, true, false, false}, // 3 list box, no tab stop
    {114, true, true, false, false},  // 4 edit field
    {0xFFFF, false, true, false, false},  // 5 label
    {106, true, false, true, false},  // 6 disabled button
};

TEST(DialogNavigation, tab_visits_tab_stops_in_order_and_wraps)
{
    struct Case {
        int from;
        bool backwards;
        int expected;
    };
    const Case cases[] = {
        {-1, false, 0}, {0, false, 1}, {1, false, 2}, {2, false, 4}, {4, false, 0},
        {3, false, 4},  // from the list reached by mouse: the next tab stop after it
        {5, false, 0},
        {-1, true, 4}, {4, true, 2}, {2, true, 1}, {1, true, 0}, {0, true, 4},
        {3, true, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(next_tab_stop(dialog, c.from, c.backwards), c.expected)
            << "from " << c.from << (c.backwards ? " backwards" : "");
    EXPECT_EQ(first_tab_stop(dialog), 0);
}

TEST(DialogNavigation, without_tab_stops_nothing_is_reached)
{
    const std::vector<NavControl> labels = {{0xFFFF, false, true, false, false},
                                            {7, true, false, true, false}};
    EXPECT_EQ(first_tab_stop(labels), -1);
    EXPECT_EQ(next_tab_stop(labels, 0, false), -1);
    EXPECT_EQ(first_tab_stop({}), -1);
    const std::vector<NavControl> one = {{5, true, true, true, false}};
    EXPECT_EQ(next_tab_stop(one, 0, false), 0);
    EXPECT_EQ(next_tab_stop(one, 0, true), 0);
}

TEST(DialogNavigation, enter_presses_focused_button_else_default_else_ok)
{
    EXPECT_EQ(enter_command_id(dialog, 0), 104);
    EXPECT_EQ(enter_command_id(dialog, 2), 2);
    EXPECT_EQ(enter_command_id(dialog, 4), 1);   // edit field: the default button
    EXPECT_EQ(enter_command_id(dialog, 3), 1);
    EXPECT_EQ(enter_command_id(dialog, -1), 1);
    EXPECT_EQ(enter_command_id(dialog, 6), 1);   // a disabled button is never pressed
    const std::vector<NavControl> no_default = {{7, true, true, false, false}};
    EXPECT_EQ(enter_command_id(no_default, 0), 1);
}

}  // namespace

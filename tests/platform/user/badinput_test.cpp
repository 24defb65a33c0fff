// Messages, keys and reports that name no row, no control or no window get the old API's error
// value and change nothing.
#include "platform/user/dialogfixture.h"

#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

using namespace dialogfixture;

namespace {

using BadInputTest = SetupTemplateTest;

TEST_F(BadInputTest, list_indices_out_of_range_are_lb_err)
{
    add_row(selections, "only");
    char buffer[16];
    const LPARAM text = reinterpret_cast<LPARAM>("x");
    struct Case {
        UINT message;
        int index;
        LPARAM lparam;
    };
    const Case cases[] = {
        {LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)},
        {LB_GETTEXT, -1, reinterpret_cast<LPARAM>(buffer)},
        {LB_GETTEXT, 0, 0},  // no buffer
        {LB_GETTEXTLEN, 5, 0},
        {LB_DELETESTRING, 1, 0},
        {LB_DELETESTRING, -1, 0},
        {LB_INSERTSTRING, 2, text},
        {LB_INSERTSTRING, -2, text},
        {LB_SETCURSEL, 1, 0},
        {LB_SETCURSEL, -7, 0},
        {LB_SETTOPINDEX, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(send(selections, c.message, static_cast<WPARAM>(c.index), c.lparam), LB_ERR)
            << c.message << " at " << c.index;
    EXPECT_EQ(send(selections, LB_GETCOUNT), 1);
    EXPECT_EQ(send(selections, LB_GETCURSEL), LB_ERR);
}

TEST_F(BadInputTest, control_ids_not_in_the_dialog_give_zero)
{
    EXPECT_EQ(GetDlgItem(m_dialog, 4242), nullptr);
    EXPECT_EQ(SendDlgItemMessage(m_dialog, 4242, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SetDlgItemText(m_dialog, 4242, "x"), FALSE);
    char buffer[8] = "junk";
    EXPECT_EQ(GetDlgItemText(m_dialog, 4242, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(BadInputTest, reports_for_a_window_that_is_gone_are_dropped)
{
    HWND list = item(selections);
    HWND button = item(add);
    HWND edit = item(delay);
    HWND dialog = m_dialog;
    ASSERT_TRUE(DestroyWindow(m_dialog));
    m_dialog = nullptr;
    commands().clear();
    EXPECT_FALSE(winuser::report_key(list, VK_DOWN, false));
    EXPECT_FALSE(winuser::report_key(dialog, VK_RETURN, false));
    winuser::report_list_click(list, 0, true);
    winuser::report_list_top(list, 3);
    winuser::report_clicked(button);
    winuser::report_edit(edit, "12", 0, 0);
    winuser::report_focus(button);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

// The dialog disabled, as behind a message box: what an assistive technology does to its
// controls is dropped like the pointer and keys, and taken again once it is enabled.
TEST_F(BadInputTest, reports_for_the_controls_of_a_disabled_dialog_are_dropped)
{
    add_row(selections, "only");
    commands().clear();
    EnableWindow(m_dialog, FALSE);
    winuser::report_clicked(item(add));
    winuser::report_list_click(item(selections), 0, true);
    winuser::report_list_char(item(selections), 'o');
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(send(selections, LB_GETCURSEL), LB_ERR);
    EnableWindow(m_dialog, TRUE);
    winuser::report_list_click(item(selections), 0, false);
    winuser::report_clicked(item(add));
    EXPECT_EQ(send(selections, LB_GETCURSEL), 0);
    EXPECT_EQ(commands().size(), 2u);
}

TEST_F(BadInputTest, reports_of_the_wrong_kind_or_row_change_nothing)
{
    add_row(selections, "only");
    winuser::report_list_click(item(selections), 5, false);  // below the last row
    winuser::report_list_click(item(add), 0, false);         // a button is no list
    winuser::report_edit(item(selections), "12", 0, 0);      // a list is no edit
    winuser::report_clicked(item(selections));               // nor a button
    winuser::report_list_top(item(selections), -4);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(send(selections, LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(send(selections, LB_GETTOPINDEX), 0);
}

}  // namespace

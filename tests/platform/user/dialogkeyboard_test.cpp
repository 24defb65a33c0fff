// The dialog manager's keyboard on the setup template: the default button follows the focus,
// Enter presses the button that looks default, arrows move within a group.
#include "platform/user/dialogfixture.h"

#include "platform/user/dlgdir.h"
#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

using namespace dialogfixture;

namespace {

using DialogKeyboardTest = SetupTemplateTest;

const int push_buttons[] = {add, rem, add_all, rem_all, ok, cancel, help};

TEST_F(DialogKeyboardTest, a_focused_push_button_is_the_default_else_the_template_s_default_is)
{
    struct Case {
        const char* what;
        int focus;
        int looks_default;
    };
    const Case cases[] = {
        {"the focus starts on Add", add, add},
        {"CANCEL focused", cancel, cancel},
        {"the delay field focused", delay, ok},
        {"the selection list focused", selections, ok},
        {"Help focused", help, help},
    };
    for (const Case& c : cases) {
        if (c.focus != add)
            SetFocus(item(c.focus));
        EXPECT_EQ(focus_id(), c.focus) << c.what;
        for (int id : push_buttons)
            EXPECT_EQ(looks_default(id), id == c.looks_default) << c.what << ": button " << id;
    }
}

TEST_F(DialogKeyboardTest, enter_presses_the_button_that_looks_default)
{
    struct Case {
        int focus;
        int pressed;
    };
    for (const Case c : {Case{add_all, add_all}, Case{delay, ok}, Case{selections, ok}, Case{cancel, cancel}}) {
        SetFocus(item(c.focus));
        commands().clear();
        EXPECT_TRUE(key(VK_RETURN));
        EXPECT_EQ(codes_for(c.pressed), std::vector<WORD>{BN_CLICKED}) << "focus on " << c.focus;
        EXPECT_EQ(commands().size(), 1u) << "focus on " << c.focus;
    }
}

TEST_F(DialogKeyboardTest, arrows_move_within_the_group_and_wrap_tab_visits_every_tab_stop)
{
    struct Case {
        const char* what;
        int from;
        int key;
        int to;
    };
    const Case cases[] = {
        {"Up from Add wraps to the selection list", add, VK_UP, selections},
        {"Left from Add too", add, VK_LEFT, selections},
        {"Down from Add", add, VK_DOWN, rem},
        {"Right from OK", ok, VK_RIGHT, cancel},
        {"Down from Help reaches the list", help, VK_DOWN, selections},
        {"Tab from Help reaches the selection list", help, VK_TAB, selections},
        {"Tab from the selection list reaches the bitmap list", selections, VK_TAB, files},
        {"Tab from the bitmap list reaches the delay field", files, VK_TAB, delay},
        {"Tab from the delay field reaches the directory list", delay, VK_TAB, directories},
        {"Tab from the directory list wraps to Add", directories, VK_TAB, add},
    };
    for (const Case& c : cases) {
        SetFocus(item(c.from));
        EXPECT_TRUE(key(c.key)) << c.what;
        EXPECT_EQ(focus_id(), c.to) << c.what;
    }
    SetFocus(item(rem));
    ASSERT_TRUE(key(VK_TAB, true));
    EXPECT_EQ(focus_id(), add) << "Shift+Tab goes back";
    ASSERT_TRUE(key(VK_TAB, true));
    EXPECT_EQ(focus_id(), directories) << "Shift+Tab from Add wraps to the directory list";
}

TEST_F(DialogKeyboardTest, arrows_skip_disabled_and_hidden_controls)
{
    EnableWindow(item(rem), FALSE);
    ShowWindow(item(add_all), SW_HIDE);
    SetFocus(item(add));
    ASSERT_TRUE(key(VK_DOWN));
    EXPECT_EQ(focus_id(), rem_all);
    ASSERT_TRUE(key(VK_UP));
    EXPECT_EQ(focus_id(), add);
}

TEST_F(DialogKeyboardTest, a_list_and_an_edit_keep_their_arrows)
{
    // Every list moves its selection by the same keys, and the focus stays in it.
    struct Step {
        int key;        // 0: the letter typed
        char typed;
        int selected;
    };
    const Step steps[] = {{VK_DOWN, 0, 0}, {VK_END, 0, 3}, {VK_UP, 0, 2}, {VK_HOME, 0, 0},
                          {VK_NEXT, 0, 3}, {VK_PRIOR, 0, 0}, {0, 'c', 2}, {0, 'C', 3}};
    for (int list : {selections, files, directories}) {
        for (const char* name : {"a.bmp", "b.bmp", "c1.bmp", "c2.bmp"})
            add_row(list, name);
        SetFocus(item(list));
        for (const Step& step : steps) {
            if (step.key != 0)
                EXPECT_TRUE(key(step.key)) << list << ": key " << step.key;
            else
                winuser::report_list_char(item(list), step.typed);
            EXPECT_EQ(focus_id(), list);
            EXPECT_EQ(send(list, LB_GETCURSEL), step.selected) << list << ": key " << step.key << step.typed;
        }
    }

    SetFocus(item(delay));
    for (int arrow : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END}) {
        EXPECT_FALSE(key(arrow)) << arrow;  // the field moves its caret itself
        EXPECT_EQ(focus_id(), delay) << arrow;
    }
}

TEST_F(DialogKeyboardTest, keyboard_only_add_all_then_remove_one_from_the_selection_list)
{
    // Add All is pressed with Enter; the dialog's own program would fill the list then.
    SetFocus(item(add_all));
    ASSERT_TRUE(key(VK_RETURN));
    EXPECT_EQ(codes_for(add_all), std::vector<WORD>{BN_CLICKED});
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        add_row(selections, name);
    // Up from Add reaches the list; Down selects its first row and tells the program.
    SetFocus(item(add));
    ASSERT_TRUE(key(VK_UP));
    ASSERT_EQ(focus_id(), selections);
    ASSERT_TRUE(key(VK_DOWN));
    EXPECT_EQ(send(selections, LB_GETCURSEL), 0);
    EXPECT_EQ(codes_for(selections).back(), LBN_SELCHANGE);
    // Tab leaves the list for the next tab stop after it in template order.
    ASSERT_TRUE(key(VK_TAB));
    EXPECT_EQ(focus_id(), files);
}

// Enter in the directory list opens the highlighted entry as a double click does; in every
// other list, and in the directory list with nothing highlighted, it is not OK's either way.
TEST_F(DialogKeyboardTest, enter_in_the_directory_list_opens_the_entry_instead_of_pressing_ok)
{
    ASSERT_TRUE(DlgDirList(m_dialog, nullptr, directories, 0, 0xC010));
    ASSERT_GT(send(directories, LB_GETCOUNT), 0);
    add_row(files, "A.BMP");
    struct Case {
        const char* what;
        int list;
        int highlighted;  // -1: none
        std::vector<WORD> list_codes;  // after the focus came
        bool ok_pressed;
    };
    const Case cases[] = {
        {"directory list, a row highlighted", directories, 0, {LBN_DBLCLK}, false},
        {"directory list, nothing highlighted", directories, -1, {}, false},
        {"bitmap list", files, 0, {}, true},
    };
    for (const Case& c : cases) {
        SetFocus(item(c.list));
        send(c.list, LB_SETCURSEL, static_cast<WPARAM>(c.highlighted));
        commands().clear();
        EXPECT_TRUE(key(VK_RETURN)) << c.what;
        EXPECT_EQ(codes_for(c.list), c.list_codes) << c.what;
        EXPECT_EQ(codes_for(ok).size(), c.ok_pressed ? 1u : 0u) << c.what;
    }
}

}  // namespace

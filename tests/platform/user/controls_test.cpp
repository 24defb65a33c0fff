/*
 * Drives the fixture's dialog from both sides: messages and API calls stand for the program, probe
 * clicks and keys for the user. The results are checked in return values, in the text the widgets
 * show and in the notification codes that codes_for reads from the Recorder. Input may take effect
 * only when events run, so the tests pump before they read the recorded codes. Steps within a test
 * build on each other: selection, rows and text carry over from one check to the next.
 */
#include "platform/user/controlsfixture.h"

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/listview.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace dialogtesting;

namespace {

// The command carries the control handle in 16 bits, so it is compared with the low word of the
// real handle.
TEST_F(ControlsTest, a_click_on_a_push_button_is_bn_clicked_with_the_control_handle)
{
    probe::click(control(104));
    ASSERT_TRUE(pump_until([] { return !codes_for(104).empty(); }));
    EXPECT_EQ(codes_for(104), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(Recorder::get().commands.back().control,
              LOWORD(reinterpret_cast<std::uintptr_t>(GetDlgItem(m_dialog, 104))));
}

TEST_F(ControlsTest, list_rows_come_in_the_order_added_and_keep_their_bytes)
{
    EXPECT_EQ(add(102, "b.bmp"), 0);
    EXPECT_EQ(add(102, "A.BMP"), 1);
    EXPECT_EQ(add(102, "caf\xc3\xa9 \xff.bmp"), 2);  // valid and invalid UTF-8 alike
    EXPECT_EQ(add(102, ""), 3);
    EXPECT_EQ(send(102, LB_GETCOUNT), 4);
    EXPECT_EQ(row(102, 0), "b.bmp");
    EXPECT_EQ(row(102, 2), "caf\xc3\xa9 \xff.bmp");
    // The length counts bytes, not characters: three letters, two bytes for the accented one, a
    // space, the stray byte and four for ".bmp" make 11.
    EXPECT_EQ(send(102, LB_GETTEXTLEN, 2), 11);
    EXPECT_EQ(row(102, 3), "");
    row_centre(102, 3);  // the view knows every row
    EXPECT_EQ(probe::view_row_text(control(102), 1), "A.BMP");
    EXPECT_EQ(probe::view_row_text(control(102), 2), "caf\xc3\xa9 \\xFF.bmp");  // the stray byte as its value

    // Each return value is the row where the text landed. "a" goes before "b", "B" (0x42) before
    // "a" (0x61), and "c" after all three, at row 3.
    EXPECT_EQ(add(105, "b"), 0);  // LBS_SORT: byte order
    EXPECT_EQ(add(105, "a"), 0);
    EXPECT_EQ(add(105, "B"), 0);
    EXPECT_EQ(add(105, "c"), 3);
    EXPECT_EQ(row(105, 0) + row(105, 1) + row(105, 2) + row(105, 3), "Babc");
}

TEST_F(ControlsTest, list_messages_report_bad_indexes_as_lb_err)
{
    for (const char* text : {"zero", "one", "two"})
        add(102, text);
    struct Case {
        const char* what;
        UINT message;
        WPARAM index;
        LRESULT expected;
    };
    // The cases run in order on one list, so their order matters. With row 2 selected, deleting
    // row 0 leaves two rows and the selection stays on "two", now row 1. Clearing with -1 returns
    // LB_ERR even though it works, which is why the next case asks for the selection again.
    const Case cases[] = {
        {"no selection yet", LB_GETCURSEL, 0, LB_ERR},
        {"select past the end", LB_SETCURSEL, 3, LB_ERR},
        {"select a negative index", LB_SETCURSEL, static_cast<WPARAM>(-2), LB_ERR},
        {"length past the end", LB_GETTEXTLEN, 3, LB_ERR},
        {"delete past the end", LB_DELETESTRING, 9, LB_ERR},
        {"select row 2", LB_SETCURSEL, 2, 2},
        {"selection is row 2", LB_GETCURSEL, 0, 2},
        {"delete row 0 leaves two", LB_DELETESTRING, 0, 2},
        {"the selected row moved up", LB_GETCURSEL, 0, 1},
        {"clear the selection", LB_SETCURSEL, static_cast<WPARAM>(-1), LB_ERR},
        {"no selection", LB_GETCURSEL, 0, LB_ERR},
        {"empty the list", LB_RESETCONTENT, 0, 0},
        {"no rows", LB_GETCOUNT, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(send(102, c.message, c.index), c.expected) << c.what;
    // The list is empty again here. Index 5 lies past the end and fails, -1 appends "x" as row 0,
    // and index 0 then puts "y" before it, giving "yx".
    EXPECT_EQ(send(102, LB_INSERTSTRING, 5, reinterpret_cast<LPARAM>("x")), LB_ERR);
    EXPECT_EQ(send(102, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")), 0);
    EXPECT_EQ(send(102, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("y")), 0);
    EXPECT_EQ(row(102, 0) + row(102, 1), "yx");
    char unused[4];
    EXPECT_EQ(send(102, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(unused)), LB_ERR);
}

TEST_F(ControlsTest, user_selection_changes_notify_but_the_program_s_own_do_not)
{
    for (const char* text : {"zero", "one", "two"})
        add(102, text);
    // Selects "one", then deletes "zero", which leaves "one" and "two". Pumping before the check
    // gives a notification that was queued late the chance to show up.
    send(102, LB_SETCURSEL, 1);
    send(102, LB_DELETESTRING, 0);
    pump_pending();
    EXPECT_TRUE(codes_for(102).empty());

    HWND list = control(102);
    // Row 1 is now "two". Clicking it a second time reports LBN_SELCHANGE again although the
    // selection stays put. The double click moves to row 0 and reports the change before
    // LBN_DBLCLK, and the down key returns to row 1.
    probe::click_in_list(list, row_centre(102, 1));
    ASSERT_TRUE(pump_until([] { return !codes_for(102).empty(); }));
    EXPECT_EQ(send(102, LB_GETCURSEL), 1);
    probe::click_in_list(list, row_centre(102, 1));
    probe::double_click_in_list(list, row_centre(102, 0));
    pump_pending();
    probe::press(list, probe::Key::down);
    pump_pending();
    probe::give_focus(control(114));
    // The codes are copied only after the focus has reached the edit field, so that the list's
    // LBN_KILLFOCUS is among them.
    ASSERT_TRUE(pump_until([&] { return GetFocus() == GetDlgItem(m_dialog, 114); }));

    std::vector<WORD> codes = codes_for(102);
    // the first click also gave the list the focus
    const std::vector<WORD> expected = {LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE,
                                        LBN_DBLCLK, LBN_SELCHANGE, LBN_KILLFOCUS};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(send(102, LB_GETCURSEL), 1);

    // without LBS_NOTIFY a list reports no selection change or double click
    add(105, "only");
    probe::double_click_in_list(control(105), row_centre(105, 0));
    pump_pending();
    for (WORD code : codes_for(105))
        EXPECT_TRUE(code == LBN_SETFOCUS || code == LBN_KILLFOCUS) << code;
}

TEST_F(ControlsTest, edit_field_limit_insert_and_lines)
{
    const int id = 114;
    send(id, EM_LIMITTEXT, 4);
    HWND edit = control(id);
    ASSERT_EQ(probe::widget_kind(edit), probe::WidgetKind::edit);
    probe::give_focus(edit);
    probe::type(edit, "123456");
    pump_pending();
    EXPECT_EQ(probe::widget_text(edit), "1234");
    EXPECT_FALSE(codes_for(id).empty());  // EN_CHANGE and the focus codes

    char text[16] = {};
    EXPECT_EQ(GetWindowText(GetDlgItem(m_dialog, id), text, sizeof text), 4);
    EXPECT_STREQ(text, "1234");
    EXPECT_EQ(GetWindowTextLength(GetDlgItem(m_dialog, id)), 4);

    SetDlgItemText(m_dialog, id, "");
    // The field was just emptied, so the inserted "15" is the whole text. With a limit of 4 only
    // two more characters fit, and "678" adds just "67".
    send(id, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("15"));
    EXPECT_EQ(probe::widget_text(edit), "15");
    send(id, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("678"));  // the limit holds
    EXPECT_EQ(probe::widget_text(edit), "1567");

    struct Case {
        WORD room;
        LRESULT copied;
        const char* bytes;
    };
    // EM_GETLINE reads the room from the first WORD of the buffer. The line is "1567": a room of
    // 10 or 4 yields all of it, 2 yields "15" and 0 yields nothing.
    const Case cases[] = {{10, 4, "1567"}, {4, 4, "1567"}, {2, 2, "15"}, {0, 0, ""}};
    for (const Case& c : cases) {
        char line[16];
        std::memset(line, 'x', sizeof line);
        std::memcpy(line, &c.room, sizeof c.room);
        EXPECT_EQ(send(id, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), c.copied) << c.room;
        EXPECT_EQ(std::string(line, static_cast<std::size_t>(c.copied)), c.bytes) << c.room;
        // The fill of 'x' shows whether a zero was written after the copied bytes. With nothing
        // copied, that position is inside the room count and not the fill, so it cannot be
        // checked.
        if (c.copied >= 2) {
            EXPECT_EQ(line[c.copied], 'x') << "EM_GETLINE writes no zero";
        }
    }
}

}  // namespace

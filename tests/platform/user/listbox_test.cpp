// The list box's rules on the setup template's lists: the selection through deletes and
// inserts, the first row shown after a refill, the keys and clicks that select, the height
// of whole rows.
#include "platform/user/dialogfixture.h"

#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

#include <string>

using namespace dialogfixture;

namespace {

class ListBoxTest : public SetupTemplateTest {
protected:
    // Numbering from 100 keeps the names equally long, so text order and row order agree: a count
    // of 3 gives row100, row101 and row102.
    void fill(int id, int count) const
    {
        for (int i = 0; i < count; ++i)
            add_row(id, ("row" + std::to_string(100 + i)).c_str());
    }
    // A list box of that style and height on the dialog, as a program would make one.
    HWND make_list(DWORD style, int height) const
    {
        // The height passed here is a request; the tests compare it with what the list makes of
        // it.
        return CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | style,
                            5, 7, 60, height, m_dialog, reinterpret_cast<HMENU>(300), nullptr,
                            nullptr);
    }
    static int height_of(HWND window)
    {
        RECT r{};
        GetClientRect(window, &r);
        return r.bottom - r.top;
    }
    std::string text(int id, int index) const
    {
        char buffer[64] = "";
        // The message fails for an index without a row, and "(none)" keeps that apart from an
        // empty row.
        return send(id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)) == LB_ERR
            ? "(none)" : buffer;
    }
};

// The fake screen's rows are 15 pixels high in a frame of 2 (top and bottom) and a sideways
// bar of 16: each list keeps the most whole rows its template's height holds.
TEST_F(ListBoxTest, each_setup_list_is_as_high_as_its_frame_and_whole_rows)
{
    struct Case {
        int id;
        int template_height;  // dialog units
        int height;           // 133, 128 and 57 pixels asked
    };
    // The height is the frame, the bar if there is one, and as many rows as fit. Of 133 pixels, 2
    // and 16 go off and 115 hold 7 rows, giving 123. Of 128, 126 hold 8 rows, giving 122. Of 57,
    // 55 hold 3, giving 47.
    const Case cases[] = {
        {selections, 82, 2 + 16 + 7 * 15},  // the rows above its sideways bar
        {files, 79, 2 + 8 * 15},
        {directories, 35, 2 + 3 * 15},
    };
    for (const Case& c : cases) {
        // The template counts in dialog units, so its height is mapped to pixels before it is
        // compared.
        RECT asked{0, 0, 0, c.template_height};
        ASSERT_TRUE(MapDialogRect(m_dialog, &asked));
        RECT window{};
        RECT client{};
        ASSERT_TRUE(GetWindowRect(item(c.id), &window));
        ASSERT_TRUE(GetClientRect(item(c.id), &client));
        EXPECT_EQ(window.bottom - window.top, c.height) << c.id;
        // Client and window height are the same here: the frame is not taken off the client area.
        EXPECT_EQ(client.bottom - client.top, c.height) << c.id;
        EXPECT_LE(c.height, asked.bottom) << c.id;
        // Together with the check above this pins the largest fit: 123 is within 133, but one more
        // row would make 138.
        EXPECT_GT(c.height + 15, asked.bottom) << c.id << ": not a whole row less";
        // The screen keeps a rectangle of its own, which must follow the rounded height and not
        // the one asked for.
        const RECT shown = m_screen->windows[item(c.id)].rect;
        EXPECT_EQ(shown.bottom - shown.top, c.height) << c.id << ": the screen is told";
        EXPECT_EQ(shown.right - shown.left, window.right - window.left) << c.id;
    }
}

TEST_F(ListBoxTest, a_list_keeps_whole_rows_as_it_is_made_and_sized_again)
{
    struct Case {
        const char* what;
        DWORD style;
        int asked;
        int height;
        int asked_again;
        int height_again;
    };
    // Asking for 100 leaves 98 after the frame, room for 6 rows and so 92 pixels; 140 leaves 138,
    // room for 9. With the sideways bar 100 leaves 82, room for 5. A list never goes below one
    // row, 17 pixels, unless LBS_NOINTEGRALHEIGHT takes the height as it is.
    const Case cases[] = {
        {"six rows and a part", 0, 100, 2 + 6 * 15, 140, 2 + 9 * 15},
        {"whole rows already", 0, 92, 92, 122, 122},
        {"rows above the sideways bar", WS_HSCROLL, 100, 18 + 5 * 15, 140, 18 + 8 * 15},
        {"too low for one row", 0, 10, 2 + 15, 3, 2 + 15},
        {"no height at all", 0, 0, 2 + 15, 40, 2 + 2 * 15},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT, 100, 100, 140, 140},
        {"LBS_NOINTEGRALHEIGHT below a row", LBS_NOINTEGRALHEIGHT, 10, 10, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND list = make_list(c.style, c.asked);
        ASSERT_NE(list, nullptr);
        RECT r{};
        GetWindowRect(list, &r);
        EXPECT_EQ(r.right - r.left, 60) << "the width stays";
        EXPECT_EQ(height_of(list), c.height);
        EXPECT_EQ(m_screen->windows[list].rect.bottom - m_screen->windows[list].rect.top, c.height);
        // Rounding starts from the new request, not from the height the list had before.
        ASSERT_TRUE(MoveWindow(list, 5, 7, 60, c.asked_again, TRUE));
        EXPECT_EQ(height_of(list), c.height_again);
        EXPECT_EQ(m_screen->windows[list].rect.bottom - m_screen->windows[list].rect.top,
                  c.height_again);
        DestroyWindow(list);
    }
    // A screen that cannot measure rows leaves the height as asked.
    m_screen->list_metrics = port::ListBoxMetrics{};
    HWND list = make_list(0, 100);
    EXPECT_EQ(height_of(list), 100);
    DestroyWindow(list);
}

TEST_F(ListBoxTest, the_selection_through_deletes_and_inserts)
{
    struct Case {
        const char* what;
        UINT message;
        int index;
        int selection_after;  // selected row 2 before
    };
    const Case cases[] = {
        {"deleting the selected row leaves none selected", LB_DELETESTRING, 2, LB_ERR},
        {"deleting a row before it moves it up", LB_DELETESTRING, 0, 1},
        {"deleting a row after it keeps it", LB_DELETESTRING, 3, 2},
        {"inserting before it moves it down", LB_INSERTSTRING, 1, 3},
        {"inserting at it moves it down", LB_INSERTSTRING, 2, 3},
        {"appending keeps it", LB_INSERTSTRING, -1, 2},
    };
    for (const Case& c : cases) {
        // Each case changes the rows, so the list is built anew with five rows and row 2 selected.
        send(selections, LB_RESETCONTENT);
        fill(selections, 5);
        ASSERT_EQ(send(selections, LB_SETCURSEL, 2), 2);
        // The text matters only to the insertions. The index -1 appends, which puts the new row
        // after the selection.
        send(selections, c.message, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>("new"));
        EXPECT_EQ(send(selections, LB_GETCURSEL), c.selection_after) << c.what;
    }
}

TEST_F(ListBoxTest, removing_twice_after_one_selection_removes_one_row)
{
    // What "<- Rem" does: delete the selected row, if there is one.
    fill(selections, 3);
    send(selections, LB_SETCURSEL, 1);
    // The first press deletes row101 and leaves nothing selected. The second then gets LB_ERR and
    // deletes nothing, so two of the three rows remain. If the selection passed on to a neighbour,
    // the second press would remove that too.
    for (int press = 0; press < 2; ++press) {
        const LRESULT selected = send(selections, LB_GETCURSEL);
        if (selected != LB_ERR)
            send(selections, LB_DELETESTRING, static_cast<WPARAM>(selected));
    }
    EXPECT_EQ(send(selections, LB_GETCOUNT), 2);
    EXPECT_EQ(text(selections, 0) + text(selections, 1), "row100row102");
}

TEST_F(ListBoxTest, a_list_filled_anew_shows_its_first_row)
{
    fill(directories, 30);
    send(directories, LB_SETCURSEL, 25);
    // The list scrolls just far enough to bring the selected row in as the last one shown. With
    // five rows in view that makes row 21 the top.
    EXPECT_EQ(send(directories, LB_GETTOPINDEX), 25 - m_screen->page_rows + 1);
    winuser::report_list_top(item(directories), 20);  // the user scrolled further
    // The top row follows the user's scrolling even though the selected row has not changed.
    EXPECT_EQ(send(directories, LB_GETTOPINDEX), 20);

    // Emptying the list has to forget both the old top row and the selection. A top of 20 would
    // lie past the end of the ten new rows.
    send(directories, LB_RESETCONTENT);
    fill(directories, 10);
    EXPECT_EQ(send(directories, LB_GETTOPINDEX), 0);
    EXPECT_EQ(send(directories, LB_GETCURSEL), LB_ERR);
    // The screen must hear of the reset exactly once, or it would go on showing the old position.
    EXPECT_EQ(m_screen->count_updates(item(directories), port::ControlChange::rows_reset), 1);
}

TEST_F(ListBoxTest, navigation_keys_select_and_notify)
{
    fill(selections, 12);  // five rows in view
    SetFocus(item(selections));
    struct Case {
        int key;
        int selection;
        bool notifies;
    };
    // The keys run in sequence, each from the row the last one reached. A page moves by 5 - 1 = 4
    // rows: from 0 to 4 going down, and from 11 to 7 going up.
    const Case cases[] = {
        {VK_DOWN, 0, true},   // from no selection: the first row
        {VK_UP, 0, false},    // at the first row: nothing moves
        {VK_NEXT, 4, true},   // a page keeps one row of the last in view
        {VK_RIGHT, 5, true},
        {VK_END, 11, true},
        {VK_DOWN, 11, false},
        {VK_PRIOR, 7, true},
        {VK_LEFT, 6, true},
        {VK_HOME, 0, true},
    };
    for (const Case& c : cases) {
        // Earlier notifications are dropped so that the check below sees those of this key alone.
        commands().clear();
        // The key counts as handled even when the selection is already at the end and cannot move.
        EXPECT_TRUE(key(c.key)) << c.key;
        EXPECT_EQ(send(selections, LB_GETCURSEL), c.selection) << c.key;
        EXPECT_EQ(codes_for(selections), c.notifies ? std::vector<WORD>{LBN_SELCHANGE}
                                                      : std::vector<WORD>{}) << c.key;
        const LRESULT top = send(selections, LB_GETTOPINDEX);
        // Whatever the key did, the selected row must lie among those in view.
        EXPECT_TRUE(top <= c.selection && c.selection < top + m_screen->page_rows) << c.key;
    }
}

TEST_F(ListBoxTest, a_typed_character_selects_the_next_row_starting_with_it)
{
    for (const char* name : {"alps.bmp", "Beach.bmp", "bridge.bmp", "city.bmp"})
        add_row(selections, name);
    struct Case {
        char typed;
        int selection;
    };
    // From no selection: the first match; then the next one after the selected, wrapping.
    const Case cases[] = {{'b', 1}, {'B', 2}, {'b', 1}, {'c', 3}, {'x', 3}, {'a', 0}};
    // Matching ignores case and starts after the selected row: "b" finds Beach at 1, "B" goes on
    // to bridge at 2, and the next "b" wraps round to 1. "x" matches nothing and leaves row 3
    // selected.
    for (const Case& c : cases) {
        winuser::report_list_char(item(selections), c.typed);
        EXPECT_EQ(send(selections, LB_GETCURSEL), c.selection) << c.typed;
    }
    // Six characters were typed and five of them moved the selection.
    EXPECT_EQ(codes_for(selections).size(), 5u) << "a character that matches nothing moves nothing";
}

TEST_F(ListBoxTest, clicks_select_and_notify_the_program_s_own_changes_do_not)
{
    fill(selections, 4);
    send(selections, LB_SETCURSEL, 1);
    // The deletion moves the selected row from 1 to 0, and still the program is not notified, as
    // it made the change itself.
    send(selections, LB_DELETESTRING, 0);
    EXPECT_TRUE(codes_for(selections).empty());

    // Three rows are left, so index 2 is the last. The flag marks a double click, which reports
    // the selection first and then LBN_DBLCLK: three clicks give four codes.
    winuser::report_list_click(item(selections), 2, false);
    winuser::report_list_click(item(selections), 2, false);  // again: reported again
    winuser::report_list_click(item(selections), 0, true);
    EXPECT_EQ(codes_for(selections),
              (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(send(selections, LB_GETCURSEL), 0);
}

TEST_F(ListBoxTest, focus_notifications_come_with_the_focus)
{
    SetFocus(item(selections));
    // Giving the focus to another control is what makes the list report that it lost it.
    SetFocus(item(add));
    EXPECT_EQ(codes_for(selections), (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
}

}  // namespace

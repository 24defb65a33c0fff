/*
 * Drives a real dialog with key presses, mouse clicks and posted key messages, and checks where
 * the focus lands and which WM_COMMANDs reach the dialog procedure. Each test gets a new dialog
 * from one template registered for the suite, and a cleared Recorder. Input is followed by pumping
 * the message queue, and focus_on keeps pumping until the expected control has the focus, since
 * focus changes may arrive late.
 */
#include "platform/user/dialogtesting.h"

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/controls.h"
#include "platform/user/message.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

class DialogKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { add_template("KEYSDLG", keyboard_dialog("KEYSDLG")); }
    void SetUp() override
    {
        ASSERT_TRUE(start_screen());
        Recorder::get().clear();
        m_dialog = CreateDialog(instance(), "KEYSDLG", nullptr, recording_proc);
        ASSERT_NE(m_dialog, nullptr) << dialog_error();
        ASSERT_TRUE(probe::activate(m_dialog));
    }
    void TearDown() override
    {
        // A test may have destroyed the dialog, and a failed SetUp leaves the handle null;
        // TearDown runs in both cases.
        if (IsWindow(m_dialog))
            DestroyWindow(m_dialog);
        pump_pending();
    }
    HWND control(int id) { return GetDlgItem(m_dialog, id); }
    // A key as the keyboard gives it: to the widget that has Qt's focus.
    void press(probe::Key key, probe::Modifiers modifiers = {})
    {
        ASSERT_TRUE(probe::press_in_focus(key, modifiers)) << "no widget has the focus";
        pump_pending();
    }
    bool focus_on(int id)
    {
        // Both views of the focus must agree, the one GetFocus reports and Qt's own, because press
        // sends its key to the widget with Qt's focus. The wait gives up after five seconds and
        // returns false.
        return pump_until([&] {
            return GetFocus() == GetDlgItem(m_dialog, id) && probe::has_qt_focus(control(id));
        }, std::chrono::seconds(5));
    }
    HWND m_dialog = nullptr;
};

TEST_F(DialogKeysTest, tab_and_shift_tab_visit_tab_stops_in_template_order)
{
    ASSERT_TRUE(focus_on(101));
    for (int id : {103, 1, 2, 101, 103}) {  // the list box has no tab stop, the label none
        press(probe::Key::tab);
        EXPECT_TRUE(focus_on(id)) << "Tab to " << id;
    }
    // Starts on 103, where the forward round ended; going back from 101 wraps to 2, the last tab
    // stop of the template.
    for (int id : {101, 2, 1, 103}) {
        press(probe::Key::backtab, {.shift = true});
        EXPECT_TRUE(focus_on(id)) << "Shift+Tab to " << id;
    }
    for (int button : {101, 1, 2})
        EXPECT_TRUE(codes_for(button).empty()) << "Tab pressed button " << button;
}

TEST_F(DialogKeysTest, the_mouse_reaches_a_list_without_tab_stop_and_tab_goes_on_from_it)
{
    ASSERT_EQ(probe::widget_kind(control(102)), probe::WidgetKind::list);
    probe::click_in_list(control(102), POINT{5, 5});
    EXPECT_TRUE(focus_on(102));
    press(probe::Key::tab);
    EXPECT_TRUE(focus_on(103));
}

TEST_F(DialogKeysTest, tabbing_into_the_edit_field_selects_its_text)
{
    // The text is set while 101 still has the focus, so the selection can only come from tabbing
    // in.
    SetDlgItemText(m_dialog, 103, "15");
    press(probe::Key::tab);
    ASSERT_TRUE(focus_on(103));
    EXPECT_EQ(probe::selected_text(control(103)), "15");
}

TEST_F(DialogKeysTest, enter_presses_the_focused_button_else_the_default_and_escape_is_cancel)
{
    struct Case {
        int focus;
        probe::Key key;
        int command;
    };
    // Buttons 101 and 2 answer Enter themselves; the edit field 103 and the list 102 leave it to
    // the default button OK. Escape gives IDCANCEL wherever the focus is.
    const Case cases[] = {
        {101, probe::Key::enter, 101}, {2, probe::Key::enter, 2}, {103, probe::Key::enter, IDOK},
        {103, probe::Key::keypad_enter, IDOK}, {102, probe::Key::enter, IDOK}, {1, probe::Key::enter, IDOK},
        {101, probe::Key::escape, IDCANCEL}, {103, probe::Key::escape, IDCANCEL},
    };
    for (const Case& c : cases) {
        SetFocus(GetDlgItem(m_dialog, c.focus));
        ASSERT_TRUE(focus_on(c.focus)) << c.focus;
        // Cleared once the focus has settled, so what the focus change itself sent cannot pass for
        // the answer to the key.
        Recorder::get().commands.clear();
        press(c.key);
        ASSERT_FALSE(Recorder::get().commands.empty()) << "key in " << c.focus;
        const Command& sent = Recorder::get().commands.back();
        EXPECT_EQ(sent.id, c.command) << "key in " << c.focus;
        EXPECT_EQ(sent.code, BN_CLICKED);
        // Only the low word of the handle fits in the message, so only that is compared.
        EXPECT_EQ(sent.control, LOWORD(reinterpret_cast<std::uintptr_t>(GetDlgItem(m_dialog, c.command))));
    }
    ASSERT_EQ(probe::widget_kind(control(103)), probe::WidgetKind::edit);
    EXPECT_EQ(probe::widget_text(control(103)), "");  // no key reached it
}

TEST_F(DialogKeysTest, keys_from_the_message_queue_take_the_same_way)
{
    PostMessage(GetDlgItem(m_dialog, 101), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_TRUE(focus_on(103));
    // Shift is itself posted as a key message and has to come before the Tab. The focus then goes
    // from 103 back to 101; an unshifted Tab would go on to 1.
    PostMessage(GetDlgItem(m_dialog, 103), WM_KEYDOWN, VK_SHIFT, 0);
    PostMessage(GetDlgItem(m_dialog, 103), WM_KEYDOWN, VK_TAB, 0);
    PostMessage(GetDlgItem(m_dialog, 103), WM_KEYUP, VK_SHIFT, 0);
    EXPECT_TRUE(focus_on(101));
    PostMessage(GetDlgItem(m_dialog, 101), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(pump_until([] { return !codes_for(IDCANCEL).empty(); }));
}

}  // namespace

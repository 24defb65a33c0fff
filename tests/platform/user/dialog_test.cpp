/*
 * Builds dialogs from text templates and compares the result with what the old API promises:
 * positions, widget kinds, texts, focus, frame, messages and errors. The program's view comes from
 * API calls and from what recording_proc leaves in the Recorder, the user's view from the probe
 * functions on the real widgets. The templates and the bitmap are registered once for the suite,
 * before a dialog is created. Most tests make their own dialog with make, and TearDown destroys
 * it.
 */
#include "platform/user/dialogtesting.h"

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/pixels.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/controls.h"
#include "platform/user/message.h"
#include "platform/user/port/screen.h"

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

// The positions and sizes are dialog units, not pixels. Tests depend on these numbers, on the
// order of the controls and on their styles, so a change here has to be carried into them.
const char* const test_dialog = R"(TESTDLG DIALOG 10, 20, 200, 120
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
CAPTION "Test dialog"
BEGIN
    CONTROL "First", 101, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4, 4, 40, 12
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 20, 60, 40
    CONTROL "", 103, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, 70, 20, 30, 12
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 100, 30, 14
    CONTROL "CANCEL", 2, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 40, 100, 40, 14
    CONTROL "Label", -1, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 70, 4, 50, 8
    CONTROL "", 150, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 70, 40, 120, 8
    CONTROL "Button", 160, "BorBtn", WS_CHILD | WS_VISIBLE | 0x8000, 110, 50, 80, 40
    CONTROL "A text long enough to wrap", 170, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 4, 64, 40, 24
END
)";

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        add_template("TESTDLG", test_dialog);
        // Three templates that must fail, each at another point: a first line with three numbers
        // instead of four, a control of an unknown class, and a dialog of an unknown class.
        add_template("BROKEN", "BROKEN DIALOG 1, 2, 3\nBEGIN\nEND\n");
        add_template("ODDCONTROL", "ODDCONTROL DIALOG 0, 0, 50, 50\nBEGIN\n"
                                   "CONTROL \"x\", 7, \"NoSuchClass\", WS_CHILD, 0, 0, 10, 10\nEND\n");
        add_template("ODDCLASS", "ODDCLASS DIALOG 0, 0, 50, 50\nCLASS \"Unregistered\"\nBEGIN\nEND\n");
        // The bitmap that control 160 shows; its id is the control's plus 1000. The size and
        // colour come back in the test of that control.
        add_bitmap(1160, 20, 10, 0xFF0000);
    }
    void SetUp() override
    {
        ASSERT_TRUE(start_screen());
        Recorder::get().clear();
    }
    void TearDown() override
    {
        // A test may make no dialog at all or destroy its own, and both are left alone here. The
        // pump then runs what is still queued, so it does not reach the next test.
        if (m_dialog != nullptr && IsWindow(m_dialog))
            DestroyWindow(m_dialog);
        pump_pending();
    }
    // A fatal assertion needs a function that returns void, so a failure is only noted here with
    // its reason. Callers must check the handle for null themselves before they go on.
    HWND make(LPARAM param = 0)
    {
        m_dialog = CreateDialogParam(instance(), "TestDlg", nullptr, recording_proc, param);
        EXPECT_NE(m_dialog, nullptr) << dialog_error();
        return m_dialog;
    }
    HWND m_dialog = nullptr;
};

struct Placement {
    int id;
    int x, y, cx, cy;
};

TEST_F(DialogTest, controls_sit_in_dialog_units_of_the_desktop_font)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    // The base width is the average advance of the 52 letters, rounded to the nearest pixel by
    // adding half of 52: an advance of 390 gives 416 / 52 = 8.
    const int width = (probe::desktop_text_advance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
                       + 26) / 52;
    const int height = probe::desktop_font_height();
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height, with halves rounded up. At width 7, 30 units are 52.5 and become 53 pixels; at
    // height 16, 12 units are 24.
    auto px = [&](int units) { return (units * width + 2) / 4; };
    auto py = [&](int units) { return (units * height + 4) / 8; };

    const Placement placements[] = {
        {101, 4, 4, 40, 12}, {102, 4, 20, 60, 40}, {103, 70, 20, 30, 12},
        {1, 4, 100, 30, 14}, {2, 40, 100, 40, 14}, {150, 70, 40, 120, 8}, {160, 110, 50, 80, 40},
    };
    for (const Placement& p : placements) {
        HWND control = GetDlgItem(dialog, p.id);
        ASSERT_NE(probe::widget_kind(control), probe::WidgetKind::none) << p.id;
        probe::Box expected{px(p.x), py(p.y), px(p.cx), py(p.cy)};
        if (p.id == 102) {
            // The list box is as high as its frame and the whole rows that fit in the height.
            const port::ListBoxMetrics list = port::the_screen().list_box_metrics(control);
            // Guards the division below. As an example, a height of 80 with a frame of 2 and rows
            // of 15 holds five whole rows, so 2 + 75 = 77 pixels are expected.
            ASSERT_GT(list.row_height, 0);
            expected.height = list.frame + (expected.height - list.frame) / list.row_height
                                               * list.row_height;
        }
        EXPECT_EQ(probe::geometry(control), expected) << p.id;
        EXPECT_TRUE(probe::parent_widget_is(control, dialog)) << p.id;
    }
    const probe::Box frame = probe::geometry(dialog);
    EXPECT_EQ(frame.width, px(200));
    EXPECT_EQ(frame.height, py(120));
    // The base units come packed in one value, the width in the low word and the height in the
    // high word.
    LONG units = GetDialogBaseUnits();
    EXPECT_EQ(LOWORD(static_cast<DWORD>(units)), width);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(units)), height);
}

TEST_F(DialogTest, controls_are_real_widgets_with_their_ids_classes_and_texts)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(probe::window_title(dialog), "Test dialog");
    HWND first = GetDlgItem(dialog, 101);
    ASSERT_EQ(probe::widget_kind(first), probe::WidgetKind::push_button);
    EXPECT_EQ(probe::widget_text(first), "First");
    HWND ok = GetDlgItem(dialog, IDOK);
    ASSERT_EQ(probe::widget_kind(ok), probe::WidgetKind::push_button);
    // the focus starts on "First": a focused push button is the default, OK is not
    EXPECT_TRUE(probe::is_default_button(first));
    EXPECT_FALSE(probe::is_default_button(ok));
    EXPECT_EQ(probe::widget_kind(GetDlgItem(dialog, 102)), probe::WidgetKind::list);
    EXPECT_EQ(probe::widget_kind(GetDlgItem(dialog, 103)), probe::WidgetKind::edit);
    // The template gives the label the id -1, which is 0xFFFF in 16 bits.
    HWND label = GetDlgItem(dialog, 0xFFFF);
    ASSERT_EQ(probe::widget_kind(label), probe::WidgetKind::label);
    EXPECT_EQ(probe::widget_text(label), "Label");
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dialog, 103)), 103);

    char text[16] = {};
    EXPECT_EQ(GetDlgItemText(dialog, 101, text, sizeof text), 5);
    EXPECT_STREQ(text, "First");
    EXPECT_TRUE(SetDlgItemText(dialog, 150, "C:\\windows"));
    EXPECT_EQ(probe::widget_kind(GetDlgItem(dialog, 150)), probe::WidgetKind::label);
    EXPECT_EQ(probe::widget_text(GetDlgItem(dialog, 150)), "C:\\windows");
    // Room for 5 means four characters and the closing zero, and the result counts only the
    // characters. The next call names no control: it returns 0 and empties the buffer, so the old
    // text does not linger.
    EXPECT_EQ(GetDlgItemText(dialog, 150, text, 5), 4);  // cut to the buffer
    EXPECT_STREQ(text, "C:\\w");
    EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

// Eight vertical units are one font height. Control 150 is 8 units high and holds a single line,
// while 170 is 24 high and has room for three.
TEST_F(DialogTest, statics_break_lines_only_where_a_second_line_shows)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(probe::widget_kind(GetDlgItem(dialog, 150)), probe::WidgetKind::label);
    EXPECT_FALSE(probe::label_wraps(GetDlgItem(dialog, 150)));
    EXPECT_TRUE(probe::label_wraps(GetDlgItem(dialog, 170)));
}

// Nothing is pumped here, so all that the Recorder holds was recorded while make ran. The 42
// passed to make has to arrive as the parameter of the init message.
TEST_F(DialogTest, init_dialog_comes_after_the_controls_and_before_the_dialog_shows)
{
    HWND dialog = make(42);
    ASSERT_NE(dialog, nullptr);
    const Recorder& r = Recorder::get();
    EXPECT_TRUE(r.init_seen);
    EXPECT_FALSE(r.visible_at_init);
    EXPECT_EQ(r.controls_at_init, 7);
    EXPECT_EQ(r.init_param, 42);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_TRUE(probe::visible(dialog));
}

// Control 101 comes first among those with WS_TABSTOP. GetFocus names it as soon as the dialog is
// made, but the Qt focus is awaited, since it depends on the window becoming active.
TEST_F(DialogTest, focus_starts_on_the_first_tab_stop)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 101));
    ASSERT_TRUE(probe::activate(dialog));
    EXPECT_TRUE(pump_until([&] { return probe::has_qt_focus(GetDlgItem(dialog, 101)); }));
}

// The template has WS_MINIMIZEBOX but neither WS_MAXIMIZEBOX nor a sizing border, and the hints
// have to match that.
TEST_F(DialogTest, frame_has_caption_and_minimize_but_keeps_its_size)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    const probe::FrameHints frame = probe::frame_hints(dialog);
    EXPECT_TRUE(frame.is_window);
    EXPECT_TRUE(frame.minimize_button);
    EXPECT_FALSE(frame.maximize_button);
    EXPECT_FALSE(frame.frameless);
    EXPECT_TRUE(frame.fixed_size);
}

TEST_F(DialogTest, dialogs_that_cannot_be_made_give_null_and_a_reason)
{
    struct Case {
        const char* name;
        const char* reason_part;
    };
    const Case cases[] = {
        {"Missing", "no dialog template"},
        {"Broken", "line 1"},
        {"OddControl", "NoSuchClass"},
        {"OddClass", "Unregistered"},
    };
    // The reason is read right after each failed call, before another one can replace it. Only a
    // part of it is compared, so the wording around that part may change.
    for (const Case& c : cases) {
        EXPECT_EQ(CreateDialog(instance(), c.name, nullptr, recording_proc), nullptr) << c.name;
        EXPECT_NE(std::string(dialog_error()).find(c.reason_part), std::string::npos)
            << c.name << ": " << dialog_error();
    }
    EXPECT_EQ(CreateDialog(instance(), nullptr, nullptr, recording_proc), nullptr);
    // MAKEINTRESOURCE packs a number into the name pointer, so it must not be read as a string;
    // the reason shows it as "#77".
    EXPECT_EQ(CreateDialog(instance(), MAKEINTRESOURCE(77), nullptr, recording_proc), nullptr);
    EXPECT_NE(std::string(dialog_error()).find("#77"), std::string::npos);
}

TEST_F(DialogTest, closing_the_window_is_cancel_when_the_procedure_leaves_it)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    probe::close_window(dialog);  // what the window manager's close button does
    ASSERT_TRUE(pump_until([] { return !codes_for(IDCANCEL).empty(); }));
    const auto& messages = Recorder::get().messages;
    // The close request reaches the procedure as WM_CLOSE first. Left unhandled, it becomes an
    // IDCANCEL command that carries the handle of the CANCEL button, as if that had been clicked.
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_CLOSE), messages.end());
    EXPECT_EQ(Recorder::get().commands.back().control,
              LOWORD(reinterpret_cast<std::uintptr_t>(GetDlgItem(dialog, IDCANCEL))));
    EXPECT_TRUE(IsWindow(dialog));  // the procedure decides what CANCEL does
}

TEST_F(DialogTest, bitmap_control_shows_its_bitmap_centred)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    HWND view = GetDlgItem(dialog, 160);
    ASSERT_EQ(probe::widget_kind(view), probe::WidgetKind::label);
    EXPECT_EQ(probe::pixmap_size(view), (probe::Box{0, 0, 20, 10}));
    EXPECT_EQ(probe::focus_taking(view), probe::FocusTaking::none);
    const QtPixels shown = probe::grab(view);
    // Centred, the 20 by 10 bitmap reaches about 10 pixels to each side of the middle and 5 up and
    // down. The offsets 8, 9, 3 and 4 fall inside, 12 and 7 outside, and a pixel of rounding
    // changes neither.
    const int x = shown.width / 2, y = shown.height / 2;
    // The bitmap's 0xFF0000 with a fully opaque alpha byte in front.
    constexpr std::uint32_t red = 0xFFFF0000;
    EXPECT_EQ(shown.at(x, y), red);
    EXPECT_EQ(shown.at(x + 8, y + 3), red);
    EXPECT_EQ(shown.at(x - 9, y - 4), red);
    EXPECT_NE(shown.at(x + 12, y), red);
    EXPECT_NE(shown.at(x - 12, y), red);
    EXPECT_NE(shown.at(x, y + 7), red);
    EXPECT_NE(shown.at(1, 1), red);
}

}  // namespace

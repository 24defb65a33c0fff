#include "platform/user/dialogtesting.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace dialogtesting;

namespace {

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
        add_template("BROKEN", "BROKEN DIALOG 1, 2, 3\nBEGIN\nEND\n");
        add_template("ODDCONTROL", "ODDCONTROL DIALOG 0, 0, 50, 50\nBEGIN\n"
                                   "CONTROL \"x\", 7, \"NoSuchClass\", WS_CHILD, 0, 0, 10, 10\nEND\n");
        add_template("ODDCLASS", "ODDCLASS DIALOG 0, 0, 50, 50\nCLASS \"Unregistered\"\nBEGIN\nEND\n");
        add_bitmap(1160, 20, 10, 0xFF0000);
    }
    void SetUp() override
    {
        ASSERT_TRUE(start_screen());
        Recorder::get().clear();
    }
    void TearDown() override
    {
        if (m_dialog != nullptr && IsWindow(m_dialog))
            DestroyWindow(m_dialog);
        pump_pending();
    }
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
    const QFontMetrics metrics(QApplication::font());
    const int width = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                       + 26) / 52;
    const int height = metrics.height();
    auto px = [&](int units) { return (units * width + 2) / 4; };
    auto py = [&](int units) { return (units * height + 4) / 8; };

    const Placement placements[] = {
        {101, 4, 4, 40, 12}, {102, 4, 20, 60, 40}, {103, 70, 20, 30, 12},
        {1, 4, 100, 30, 14}, {2, 40, 100, 40, 14}, {150, 70, 40, 120, 8}, {160, 110, 50, 80, 40},
    };
    for (const Placement& p : placements) {
        QWidget* control = widget(GetDlgItem(dialog, p.id));
        ASSERT_NE(control, nullptr) << p.id;
        EXPECT_EQ(control->geometry(), QRect(px(p.x), py(p.y), px(p.cx), py(p.cy))) << p.id;
        EXPECT_EQ(control->parentWidget(), widget(dialog)) << p.id;
    }
    EXPECT_EQ(widget(dialog)->size(), QSize(px(200), py(120)));
    LONG units = GetDialogBaseUnits();
    EXPECT_EQ(LOWORD(static_cast<DWORD>(units)), width);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(units)), height);
}

TEST_F(DialogTest, controls_are_real_widgets_with_their_ids_classes_and_texts)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(widget(dialog)->windowTitle(), QStringLiteral("Test dialog"));
    auto* first = qobject_cast<QPushButton*>(widget(GetDlgItem(dialog, 101)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("First"));
    auto* ok = qobject_cast<QPushButton*>(widget(GetDlgItem(dialog, IDOK)));
    ASSERT_NE(ok, nullptr);
    // the focus starts on "First": a focused push button is the default, OK is not
    EXPECT_TRUE(first->isDefault());
    EXPECT_FALSE(ok->isDefault());
    EXPECT_NE(qobject_cast<QListView*>(widget(GetDlgItem(dialog, 102))), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(widget(GetDlgItem(dialog, 103))), nullptr);
    auto* label = qobject_cast<QLabel*>(widget(GetDlgItem(dialog, 0xFFFF)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Label"));
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dialog, 103)), 103);

    char text[16] = {};
    EXPECT_EQ(GetDlgItemText(dialog, 101, text, sizeof text), 5);
    EXPECT_STREQ(text, "First");
    EXPECT_TRUE(SetDlgItemText(dialog, 150, "C:\\windows"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget(GetDlgItem(dialog, 150)))->text(),
              QStringLiteral("C:\\windows"));
    EXPECT_EQ(GetDlgItemText(dialog, 150, text, 5), 4);  // cut to the buffer
    EXPECT_STREQ(text, "C:\\w");
    EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(DialogTest, statics_break_lines_only_where_a_second_line_shows)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(qobject_cast<QLabel*>(widget(GetDlgItem(dialog, 150)))->wordWrap());
    EXPECT_TRUE(qobject_cast<QLabel*>(widget(GetDlgItem(dialog, 170)))->wordWrap());
}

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
    EXPECT_TRUE(widget(dialog)->isVisible());
}

TEST_F(DialogTest, focus_starts_on_the_first_tab_stop)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 101));
    ASSERT_TRUE(activate(dialog));
    EXPECT_TRUE(pump_until([&] { return QApplication::focusWidget() == widget(GetDlgItem(dialog, 101)); }));
}

TEST_F(DialogTest, frame_has_caption_and_minimize_but_keeps_its_size)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    QWidget* frame = widget(dialog);
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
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
    for (const Case& c : cases) {
        EXPECT_EQ(CreateDialog(instance(), c.name, nullptr, recording_proc), nullptr) << c.name;
        EXPECT_NE(std::string(dialog_error()).find(c.reason_part), std::string::npos)
            << c.name << ": " << dialog_error();
    }
    EXPECT_EQ(CreateDialog(instance(), nullptr, nullptr, recording_proc), nullptr);
    EXPECT_EQ(CreateDialog(instance(), MAKEINTRESOURCE(77), nullptr, recording_proc), nullptr);
    EXPECT_NE(std::string(dialog_error()).find("#77"), std::string::npos);
}

TEST_F(DialogTest, closing_the_window_is_cancel_when_the_procedure_leaves_it)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    widget(dialog)->close();  // what the window manager's close button does
    ASSERT_TRUE(pump_until([] { return !codes_for(IDCANCEL).empty(); }));
    const auto& messages = Recorder::get().messages;
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_CLOSE), messages.end());
    EXPECT_EQ(Recorder::get().commands.back().control,
              LOWORD(reinterpret_cast<std::uintptr_t>(GetDlgItem(dialog, IDCANCEL))));
    EXPECT_TRUE(IsWindow(dialog));  // the procedure decides what CANCEL does
}

TEST_F(DialogTest, bitmap_control_shows_its_bitmap_centred)
{
    HWND dialog = make();
    ASSERT_NE(dialog, nullptr);
    auto* view = qobject_cast<QLabel*>(widget(GetDlgItem(dialog, 160)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    const QImage shown = view->grab().toImage();
    const QPoint centre(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(shown.pixelColor(centre), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(centre + QPoint(8, 3)), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(centre - QPoint(9, 4)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(centre + QPoint(12, 0)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(centre - QPoint(12, 0)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(centre + QPoint(0, 7)), QColor(255, 0, 0));
    EXPECT_NE(shown.pixelColor(1, 1), QColor(255, 0, 0));
}

}  // namespace

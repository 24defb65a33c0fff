/*
 * Sends Qt key, mouse and close events straight to the widget behind a window and checks which
 * window messages come out. The fixture creates a window of a recording class, whose log is shared
 * and outlives each window; the tests pump pending work and then read that log. The log therefore
 * has to be cleared before the input under test, and read after the pump. The last two tests
 * follow a window's end, from the close event and from DestroyWindow.
 */
#include "platform/qt/qtwindows.h"
#include "platform/user/vkeys.h"
#include "support/windowtesting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

// Keeps this window's key, button and close messages in the order they were logged. The button
// range starts at WM_LBUTTONDOWN, just above WM_MOUSEMOVE, so pointer moves do not upset the exact
// counts the tests expect.
std::vector<Recorded> input_messages(HWND hwnd)
{
    std::vector<Recorded> result;
    for (const Recorded& r : RecordingClass::log()) {
        const bool input = (r.message >= WM_KEYDOWN && r.message <= WM_SYSCHAR)
            || (r.message >= WM_LBUTTONDOWN && r.message <= WM_MBUTTONDBLCLK) || r.message == WM_CLOSE;
        if (r.hwnd == hwnd && input)
            result.push_back(r);
    }
    return result;
}

class InputFixture : public ::testing::Test {
protected:
    // Creation brings messages of its own, so they are pumped out and the log emptied before the
    // handle is returned. Each call replaces cls, so a test that makes several windows destroys
    // each one before asking for the next.
    HWND make(DWORD style, UINT class_style = 0)
    {
        cls = std::make_unique<RecordingClass>(reinterpret_cast<HBRUSH>(6), class_style);
        HWND hwnd = CreateWindow(cls->name(), "", style | WS_VISIBLE, 0, 0, 200, 150, nullptr,
                                 nullptr, nullptr, nullptr);
        pump_pending();
        RecordingClass::log().clear();
        return hwnd;
    }
    // Runs while cls still exists, so work left over from a destroyed window is handled before its
    // class object goes.
    void TearDown() override { pump_pending(); }

    std::unique_ptr<RecordingClass> cls;
};

}  // namespace

TEST_F(InputFixture, keys_arrive_as_key_and_character_messages)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        UINT message;
        WPARAM vk;
        WPARAM typed;  // 0: no character message
    };
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a", WM_KEYDOWN, 'A', 'a'},
        {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", WM_KEYDOWN, 'A', 'A'},
        {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", WM_KEYDOWN, VK_ESCAPE, 27},
        {"tab is a key, not a focus move", Qt::Key_Tab, Qt::NoModifier, "\t", WM_KEYDOWN, VK_TAB, 9},
        {"shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", WM_KEYDOWN, VK_SHIFT, 0},
        {"arrow", Qt::Key_Left, Qt::NoModifier, "", WM_KEYDOWN, VK_LEFT, 0},
        {"alt combination", Qt::Key_X, Qt::AltModifier, "x", WM_SYSKEYDOWN, 'X', 'x'},
        {"F10", Qt::Key_F10, Qt::NoModifier, "", WM_SYSKEYDOWN, VK_F10, 0},
        {"a key without an old code", Qt::Key_LaunchMail, Qt::NoModifier, "", WM_KEYDOWN, 0xFF, 0},
    };
    HWND hwnd = make(WS_POPUP);
    QWidget* widget = screen::widget_for(hwnd);
    ASSERT_NE(widget, nullptr);
    for (const Case& c : cases) {
        // Each case starts from an empty log, since the checks below go by position: got[0] is the
        // key press.
        RecordingClass::log().clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString::fromLatin1(c.text));
        QCoreApplication::sendEvent(widget, &release);
        pump_pending();
        const auto got = input_messages(hwnd);
        // A key that types gives down, character and up; the others give down and up. The count is
        // asserted first because got[1] and got.back() are read on the strength of it.
        const std::size_t expected_count = c.typed ? 3 : 2;
        ASSERT_EQ(got.size(), expected_count) << c.name;
        EXPECT_EQ(got[0].message, c.message) << c.name;
        EXPECT_EQ(got[0].wparam, c.vk) << c.name;
        // Bit 29 tells whether Alt was held. It is 1 for Alt+X but 0 for F10, although both arrive
        // as WM_SYSKEYDOWN.
        EXPECT_EQ((got[0].lparam >> 29) & 1, (c.modifiers & Qt::AltModifier) ? 1 : 0) << c.name;
        if (c.typed) {
            EXPECT_EQ(got[1].message, c.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR) << c.name;
            EXPECT_EQ(got[1].wparam, c.typed) << c.name;
        }
        // The release stays in the family of the press: a plain key ends in WM_KEYUP, while Alt+X
        // and F10 end in WM_SYSKEYUP.
        EXPECT_EQ(got.back().message, c.message == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP) << c.name;
    }
    DestroyWindow(hwnd);
}

TEST_F(InputFixture, buttons_arrive_with_client_coordinates)
{
    struct Case {
        const char* name;
        bool covering;
        Qt::MouseButton button;
        QEvent::Type type;
        // With CS_DBLCLKS the second press arrives as WM_LBUTTONDBLCLK; without it, as one more
        // WM_LBUTTONDOWN.
        UINT class_style;
        QPoint at;       // widget (surface) coordinates
        UINT message;
        int x, y;        // client coordinates
    };
    // the offscreen screen is 800 x 800: a covering window's client origin is at (80, 160)
    const Case cases[] = {
        {"left press", false, Qt::LeftButton, QEvent::MouseButtonPress, 0, {100, 70}, WM_LBUTTONDOWN, 100, 70},
        {"right press", false, Qt::RightButton, QEvent::MouseButtonPress, 0, {3, 4}, WM_RBUTTONDOWN, 3, 4},
        {"left release", false, Qt::LeftButton, QEvent::MouseButtonRelease, 0, {5, 6}, WM_LBUTTONUP, 5, 6},
        {"double click without CS_DBLCLKS", false, Qt::LeftButton, QEvent::MouseButtonDblClick, 0,
         {7, 8}, WM_LBUTTONDOWN, 7, 8},
        {"double click with CS_DBLCLKS", false, Qt::LeftButton, QEvent::MouseButtonDblClick,
         CS_DBLCLKS, {7, 8}, WM_LBUTTONDBLCLK, 7, 8},
        {"covering: at the centred origin", true, Qt::LeftButton, QEvent::MouseButtonPress, 0,
         {80, 160}, WM_LBUTTONDOWN, 0, 0},
        {"covering: left of the 640 x 480 area", true, Qt::LeftButton, QEvent::MouseButtonPress, 0,
         {10, 10}, WM_LBUTTONDOWN, -70, -150},
    };
    for (const Case& c : cases) {
        HWND hwnd = make(c.covering ? WS_POPUP | WS_MAXIMIZE : WS_POPUP, c.class_style);
        QWidget* widget = screen::widget_for(hwnd);
        ASSERT_NE(widget, nullptr);
        // Qt's set of held buttons describes the state after the event, so a release of the sole
        // button reports none.
        const Qt::MouseButtons held = c.type == QEvent::MouseButtonRelease ? Qt::NoButton : c.button;
        QMouseEvent event(c.type, QPointF(c.at), widget->mapToGlobal(QPointF(c.at)), c.button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        pump_pending();
        const auto got = input_messages(hwnd);
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].message, c.message) << c.name;
        // The words are read as signed because a point left of or above the client area is
        // negative: 10 - 80 = -70 is stored as 65466 and turns back into -70 through the cast to
        // short.
        EXPECT_EQ(static_cast<short>(LOWORD(static_cast<DWORD>(got[0].lparam))), c.x) << c.name;
        EXPECT_EQ(static_cast<short>(HIWORD(static_cast<DWORD>(got[0].lparam))), c.y) << c.name;
        DestroyWindow(hwnd);
    }
}

TEST_F(InputFixture, closing_the_native_window_is_wm_close_and_the_default_destroys)
{
    HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    QWidget* widget = screen::widget_for(hwnd);
    ASSERT_NE(widget, nullptr);
    QCloseEvent close;
    QCoreApplication::sendEvent(widget, &close);
    EXPECT_FALSE(close.isAccepted());  // the window decides
    // The window goes as a result of handling WM_CLOSE, not within sendEvent's promise, so the
    // test pumps until the handle is no longer valid.
    ASSERT_TRUE(pump_until([&] { return !IsWindow(hwnd); }));
    // The handle serves merely as a key into the log here; the window itself is already gone.
    const auto got = RecordingClass::messages_for(hwnd);
    EXPECT_NE(std::find(got.begin(), got.end(), WM_CLOSE), got.end());
}

TEST_F(InputFixture, destroyed_window_leaves_no_widget_behind)
{
    HWND hwnd = make(WS_POPUP);
    // A QPointer becomes null when its widget is deleted, which lets the test look at it after
    // DestroyWindow.
    QPointer<QWidget> widget = screen::widget_for(hwnd);
    ASSERT_FALSE(widget.isNull());
    DestroyWindow(hwnd);
    // Straight after DestroyWindow the widget may still exist, provided it is hidden; once the
    // pending work is pumped it must be deleted. The null test comes first so that isVisible is
    // not called through a null pointer.
    EXPECT_TRUE(widget.isNull() || !widget->isVisible());
    pump_pending();
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(screen::widget_for(hwnd), nullptr);
}

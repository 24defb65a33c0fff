// The dialog keyboard interface with real key presses from an X server, through Qt's xcb
// platform: the keys come from the server as a user's would, not from Qt's test functions.
#include "platform/qt/dialogtesting.h"
#include "platform/qt/xserver.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dialogtesting;

namespace {

// The list box 102 has no WS_TABSTOP, so Tab should go from button 101 straight to field 103. OK
// is the default button, the one Enter presses when the focus is not on a push button.
const char* const keys_dialog = R"(XKEYS DIALOG 10, 20, 200, 120
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
CAPTION "Keys"
BEGIN
    CONTROL "First", 101, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 4, 4, 40, 12
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 20, 60, 40
    CONTROL "", 103, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, 70, 20, 30, 12
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 100, 30, 14
    CONTROL "CANCEL", 2, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 40, 100, 30, 14
END
)";

// Each step sends keys through xdotool and then pumps messages until their effect shows, because
// the keys reach the program asynchronously. The steps build on each other: each one starts from
// the focus the one before it left.
TEST(DialogOnX11, keys_from_the_server_move_the_focus_and_press_buttons)
{
    XServer server;
    ASSERT_TRUE(server.running()) << server.error();
    // Qt reads both variables when its application object is created, so they are set before
    // start_screen.
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ASSERT_TRUE(start_screen());
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    add_template("XKEYS", keys_dialog);
    Recorder::get().clear();
    HWND dialog = CreateDialog(instance(), "XKEYS", nullptr, recording_proc);
    ASSERT_NE(dialog, nullptr) << dialog_error();
    ASSERT_TRUE(activate(dialog));
    // The window layer and Qt each keep a focus of their own; both must name the control within
    // five seconds.
    auto focus_on = [&](int id) {
        return pump_until([&] {
            return GetFocus() == GetDlgItem(dialog, id)
                && QApplication::focusWidget() == widget(GetDlgItem(dialog, id));
        }, std::chrono::seconds(5));
    };
    // The first Tab counts from here, so no key is sent before the focus has settled.
    ASSERT_TRUE(focus_on(101));

    ASSERT_TRUE(server.xdotool({"key", "Tab"}));
    EXPECT_TRUE(focus_on(103));  // past the list box, which has no tab stop
    ASSERT_TRUE(server.xdotool({"type", "42"}));
    ASSERT_TRUE(server.xdotool({"key", "shift+Tab"}));
    EXPECT_TRUE(focus_on(101));
    // Enter on a focused push button presses that button, here 101, and not the default one.
    ASSERT_TRUE(server.xdotool({"key", "Return"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(101).empty(); }));
    ASSERT_TRUE(server.xdotool({"key", "Tab", "Return"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(IDOK).empty(); }));  // Enter in the field: OK
    ASSERT_TRUE(server.xdotool({"key", "Escape"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(IDCANCEL).empty(); }));

    // Read before DestroyWindow, while the field still exists; "42" shows the typed keys went to
    // 103.
    char text[8] = {};
    GetDlgItemText(dialog, 103, text, sizeof text);
    EXPECT_STREQ(text, "42");
    DestroyWindow(dialog);
    pump_pending();
}

}  // namespace

// The dialog keyboard interface with real key presses from an X server, through Qt's xcb
// platform: the keys come from the server as a user's would, not from Qt's test functions.
#include "support/xserver.h"
#include "platform/user/dialogtesting.h"

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dialogtesting;

namespace {

TEST(DialogOnX11, keys_from_the_server_move_the_focus_and_press_buttons)
{
    XServer server(800, 600);
    ASSERT_TRUE(server.ok()) << "Xvfb did not start";
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    ASSERT_TRUE(start_screen());
    ASSERT_EQ(probe::qt_platform_name(), "xcb");
    add_template("XKEYS", keyboard_dialog("XKEYS"));
    Recorder::get().clear();
    HWND dialog = CreateDialog(instance(), "XKEYS", nullptr, recording_proc);
    ASSERT_NE(dialog, nullptr) << dialog_error();
    ASSERT_TRUE(probe::activate(dialog));
    auto focus_on = [&](int id) {
        return pump_until([&] {
            return GetFocus() == GetDlgItem(dialog, id)
                && probe::has_qt_focus(GetDlgItem(dialog, id));
        }, std::chrono::seconds(5));
    };
    ASSERT_TRUE(focus_on(101));

    ASSERT_TRUE(server.xdotool({"key", "Tab"}));
    EXPECT_TRUE(focus_on(103));  // past the list box, which has no tab stop
    ASSERT_TRUE(server.xdotool({"type", "42"}));
    ASSERT_TRUE(server.xdotool({"key", "shift+Tab"}));
    EXPECT_TRUE(focus_on(101));
    ASSERT_TRUE(server.xdotool({"key", "Return"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(101).empty(); }));
    ASSERT_TRUE(server.xdotool({"key", "Tab", "Return"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(IDOK).empty(); }));  // Enter in the field: OK
    ASSERT_TRUE(server.xdotool({"key", "Escape"}));
    EXPECT_TRUE(pump_until([] { return !codes_for(IDCANCEL).empty(); }));

    char text[8] = {};
    GetDlgItemText(dialog, 103, text, sizeof text);
    EXPECT_STREQ(text, "42");
    DestroyWindow(dialog);
    pump_pending();
}

}  // namespace

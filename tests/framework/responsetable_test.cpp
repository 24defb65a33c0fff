/*
 * Sends messages to a window and checks which handlers they reach: the derived class's response
 * table comes first, then its base's, then the default procedure. The handlers write to one shared
 * log, which is emptied before each step and then compared as a whole, so a wrong order or an
 * extra call fails as surely as a missing one. A second test follows the tie between a window
 * handle and its object until the window is destroyed.
 */
#include "framework/owl.h"
#include "support/windowtesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace windowtesting;

namespace {

// Shared by all handlers and both tests, so a test that reads it must clear it first.
std::vector<std::string>& calls()
{
    static std::vector<std::string> log;
    return log;
}

class BaseFrame : public TWindow {
public:
    BaseFrame() : TWindow(nullptr, "Base") { Attr.Style = WS_POPUP; Attr.W = 50; Attr.H = 40; }
    void WMChar(TMessage&) { calls().push_back("base char"); }
    void WMKeyUp(TMessage&) { calls().push_back("base keyup"); }
    void DefWndProc(TMessage& Msg) override
    {
        // Only this one message is logged: the default procedure also gets whatever else no table
        // answers, and those entries would spoil the exact comparisons.
        if (Msg.Message == WM_USER + 1)
            calls().push_back("default");
        TWindow::DefWndProc(Msg);
    }
    DECLARE_RESPONSE_TABLE(BaseFrame);
};

DEFINE_RESPONSE_TABLE(BaseFrame, TWindow)
    RESPONSE(WM_CHAR, WMChar),
    RESPONSE(WM_KEYUP, WMKeyUp),
END_RESPONSE_TABLE;

class DerivedFrame : public BaseFrame {
public:
    void WMCreate(TMessage&) { calls().push_back("derived create"); }
    void WMChar(TMessage& Msg) { calls().push_back("derived char " + std::to_string(Msg.WParam)); }
    void WMKeyUp(TMessage& Msg)
    {
        calls().push_back("derived keyup");
        // A derived response replaces the base's. WMChar makes no such call, so WM_CHAR leaves a
        // single entry although BaseFrame's table has it too.
        BaseFrame::WMKeyUp(Msg);  // asks for the base explicitly
    }
    void Button104(TMessage& Msg) { calls().push_back("child 104 code " + std::to_string(Msg.LP.Hi)); }
    void Command7(TMessage&) { calls().push_back("command 7"); }
    DECLARE_RESPONSE_TABLE(DerivedFrame);
};

DEFINE_RESPONSE_TABLE(DerivedFrame, BaseFrame)
    RESPONSE(WM_CREATE, WMCreate),
    RESPONSE(WM_CHAR, WMChar),
    RESPONSE(WM_KEYUP, WMKeyUp),
    RESPONSE(ID_FIRST + 104, Button104),
    RESPONSE(CM_FIRST + 7, Command7),
END_RESPONSE_TABLE;

// One message and the exact log it must leave. The two WM_COMMAND cases differ in lparam: with 0
// the id 7 is a command, while a handle in the low word makes 104 a child's notification, whose
// code 2 arrives in LP.Hi.
struct DispatchCase {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    std::vector<std::string> expected;
};

}  // namespace

TEST(ResponseTable, derived_table_first_then_base_then_default)
{
    TApplication app("Test", nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    auto* frame = new DerivedFrame;
    app.MainWindow = frame;
    calls().clear();
    ASSERT_TRUE(frame->Create());
    // WM_CREATE is delivered inside Create(), so its response has run by the time that returns.
    EXPECT_EQ(calls(), std::vector<std::string>{"derived create"});
    // a control notification carries the control's handle in the low word of lParam
    const DispatchCase cases[] = {
        {"derived response only", WM_CHAR, 'x', 0, {"derived char 120"}},
        {"derived asks for the base", WM_KEYUP, 0, 0, {"derived keyup", "base keyup"}},
        {"no table has it: default", WM_USER + 1, 0, 0, {"default"}},
        {"child notification by id", WM_COMMAND, 104, MAKELPARAM(LOWORD(0x1234), 2),
         {"child 104 code 2"}},
        {"command by id", WM_COMMAND, 7, 0, {"command 7"}},
    };
    for (const DispatchCase& c : cases) {
        calls().clear();
        SendMessage(frame->HWindow, c.message, c.wparam, c.lparam);
        EXPECT_EQ(calls(), c.expected) << c.name;
    }
}

TEST(ResponseTable, window_object_is_bound_while_its_window_exists)
{
    TApplication app("Test", nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    auto* frame = new DerivedFrame;
    app.MainWindow = frame;
    ASSERT_TRUE(frame->Create());
    // A copy, because HWindow is null once the window is destroyed and the last lookup still needs
    // the old handle.
    HWND hwnd = frame->HWindow;
    EXPECT_EQ(object_for(hwnd), frame);
    DestroyWindow(hwnd);
    EXPECT_EQ(frame->HWindow, nullptr);
    EXPECT_EQ(object_for(hwnd), nullptr);
}

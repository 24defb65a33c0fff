/*
 * Checks the life of a window from class registration to destruction, along with its children,
 * text, extra data and focus, and the system colours. Tests that care about messages use
 * RecordingClass, whose log they clear just before the step under test so that its first entries
 * belong to that step. Tests of registration and extra bytes use a plain class instead, which they
 * register and unregister themselves. Failures are checked as closely as successes: bad input has
 * to yield a null or zero result and leave things as they were.
 */
#include "platform/user/paint.h"
#include "platform/user/syscolor.h"
#include "platform/user/window.h"
#include "support/windowtesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace windowtesting;

namespace {

LRESULT plain_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(hwnd, message, wparam, lparam);
}

// A complete description that a test can spoil in one place. The name is kept as a pointer, so it
// has to outlive the registration call. The 8 extra bytes are the limit that the window long test
// works against.
WNDCLASS plain_class(LPCSTR name)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = plain_proc;
    wc.lpszClassName = name;
    wc.cbWndExtra = 8;
    return wc;
}

// The window starts hidden, and its text \"title\" is what the window text test expects to read
// back.
HWND make_popup(const RecordingClass& cls, int width = 100, int height = 80)
{
    return CreateWindow(cls.name(), "title", WS_POPUP, 10, 20, width, height, nullptr, nullptr,
                        nullptr, nullptr);
}

// For a child window the menu argument carries its id. The int is widened to pointer size before
// the cast.
HWND make_child(const RecordingClass& cls, HWND parent, int id)
{
    return CreateWindow(cls.name(), "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
}

}  // namespace

TEST(WindowClass, registers_once_ignoring_letter_case_and_reports_its_values)
{
    WNDCLASS wc = plain_class("CaseClass");
    // Marks the first registration. The second one has no style, so finding CS_HREDRAW later shows
    // that the refused call did not replace anything.
    wc.style = CS_HREDRAW;
    EXPECT_NE(RegisterClass(&wc), 0);
    WNDCLASS again = plain_class("CASECLASS");
    EXPECT_EQ(RegisterClass(&again), 0);
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(nullptr, "caseclass", &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW));
    EXPECT_EQ(info.lpfnWndProc, &plain_proc);
    EXPECT_STREQ(info.lpszClassName, "CaseClass");
    EXPECT_TRUE(UnregisterClass("CASECLASS", nullptr));
    EXPECT_FALSE(GetClassInfo(nullptr, "CaseClass", &info));
}

TEST(WindowClass, refuses_incomplete_descriptions)
{
    // Each description has a single defect, so each refusal can have only one cause.
    WNDCLASS no_proc = plain_class("NoProc");
    no_proc.lpfnWndProc = nullptr;
    WNDCLASS no_name = plain_class("");
    WNDCLASS bad_extra = plain_class("BadExtra");
    bad_extra.cbWndExtra = -1;
    for (const WNDCLASS* wc : {&no_proc, &no_name, &bad_extra})
        EXPECT_EQ(RegisterClass(wc), 0);
    EXPECT_EQ(RegisterClass(nullptr), 0);
}

TEST(CreateWindow, sends_create_with_the_create_struct_before_the_window_shows)
{
    RecordingClass cls;
    // Starts as true, so the test also fails if WM_CREATE never arrives.
    bool visible_during_create = true;
    CREATESTRUCT seen{};
    RecordingClass::handler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM lparam) -> LRESULT {
        if (message == WM_CREATE) {
            visible_during_create = IsWindowVisible(hwnd);
            // Copied, because the structure the message points to is only good while the message
            // is being handled.
            seen = *reinterpret_cast<CREATESTRUCT*>(lparam);
        }
        return -2;
    };
    int param = 0;
    HWND hwnd = CreateWindow(cls.name(), "Shown", WS_POPUP | WS_VISIBLE, 10, 20, 100, 80, nullptr,
                             nullptr, nullptr, &param);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(visible_during_create);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(seen.lpCreateParams, &param);
    EXPECT_EQ(seen.cx, 100);
    EXPECT_EQ(seen.cy, 80);
    EXPECT_STREQ(seen.lpszName, "Shown");
    const auto messages = RecordingClass::messages_for(hwnd);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), WM_CREATE);
    EXPECT_NE(std::find(messages.begin(), messages.end(), WM_SHOWWINDOW), messages.end());
    DestroyWindow(hwnd);
}

TEST(CreateWindow, fails_with_a_reason)
{
    RecordingClass cls;
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Only the presence of a reason is checked, not its wording.
    EXPECT_STRNE(window_error(), "");
    EXPECT_EQ(CreateWindow(cls.name(), "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_STRNE(window_error(), "");
    RecordingClass::handler() = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_CREATE ? -1 : -2;
    };
    // CreateWindow returns null when WM_CREATE is refused, so the log is the only source of the
    // handle. Clearing it first makes its front entry belong to the refused window, which must no
    // longer exist.
    RecordingClass::log().clear();
    EXPECT_EQ(make_popup(cls), nullptr);
    EXPECT_STRNE(window_error(), "");
    ASSERT_FALSE(RecordingClass::log().empty());
    EXPECT_FALSE(IsWindow(RecordingClass::log().front().hwnd));
}

TEST(DestroyWindow, destroys_children_first_and_invalidates_every_handle)
{
    RecordingClass cls;
    HWND parent = make_popup(cls);
    HWND child = make_child(cls, parent, 7);
    HWND grandchild = make_child(cls, child, 8);
    // Cleared after the three creations, so the log holds only what destruction sends. The order
    // has to be deepest first: grandchild, child, parent.
    RecordingClass::log().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> destroys;
    for (const Recorded& r : RecordingClass::log()) {
        if (r.message == WM_DESTROY)
            destroys.emplace_back(r.hwnd, r.message);
    }
    ASSERT_EQ(destroys.size(), 3u);
    EXPECT_EQ(destroys[0].first, grandchild);
    EXPECT_EQ(destroys[1].first, child);
    EXPECT_EQ(destroys[2].first, parent);
    // Old handles must be recognised and refused, including those of windows that went along with
    // their parent.
    for (HWND hwnd : {parent, child, grandchild}) {
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_FALSE(DestroyWindow(hwnd));
        EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
        EXPECT_FALSE(InvalidateRect(hwnd, nullptr, TRUE));
    }
}

TEST(DestroyWindow, from_the_windows_own_message_is_safe)
{
    RecordingClass cls;
    RecordingClass::handler() = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> LRESULT {
        if (message == WM_KEYDOWN) {
            DestroyWindow(hwnd);
            return 0;
        }
        return -2;
    };
    HWND hwnd = make_popup(cls);
    PostMessage(hwnd, WM_KEYDOWN, 'A', 0);
    PostMessage(hwnd, WM_KEYDOWN, 'B', 0);  // reaches a window that is gone: dropped
    EXPECT_TRUE(pump_until([&] { return !IsWindow(hwnd); }));
    // The wait above may end as soon as the window is gone, with the second key still queued; this
    // makes sure it is taken out as well.
    pump_pending();
}

TEST(ChildWindows, are_found_by_id_and_know_their_parent)
{
    RecordingClass cls;
    HWND parent = make_popup(cls);
    HWND first = make_child(cls, parent, 104);
    HWND second = make_child(cls, parent, 105);
    EXPECT_EQ(GetDlgItem(parent, 104), first);
    EXPECT_EQ(GetDlgItem(parent, 105), second);
    EXPECT_EQ(GetDlgItem(parent, 106), nullptr);
    EXPECT_EQ(GetParent(first), parent);
    EXPECT_EQ(GetDlgCtrlID(second), 105);
    EXPECT_EQ(GetParent(parent), nullptr);
    DestroyWindow(parent);
}

TEST(WindowText, round_trips_and_cuts_to_the_buffer)
{
    RecordingClass cls;
    HWND hwnd = make_popup(cls);
    // Room for five characters and the terminator: \"title\" just fits, while the 14 characters of
    // the longer title are cut to \"a lon\". The returned count leaves the terminator out.
    char buffer[6];
    EXPECT_EQ(GetWindowText(hwnd, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "title");
    ASSERT_TRUE(SetWindowText(hwnd, "a longer title"));
    EXPECT_EQ(GetWindowTextLength(hwnd), 14);
    EXPECT_EQ(GetWindowText(hwnd, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "a lon");
    EXPECT_EQ(GetWindowText(hwnd, buffer, 0), 0);
    DestroyWindow(hwnd);
}

TEST(WindowLong, keeps_user_data_extra_bytes_and_refuses_offsets_past_them)
{
    WNDCLASS wc = plain_class("LongClass");
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("LongClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    int object = 0;
    SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object));
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
    // Four bytes at offset 4 end exactly at 8, the last position that fits. The call returns the
    // previous value, and the extra bytes start as zero.
    EXPECT_EQ(SetWindowLong(hwnd, 4, 1234), 0);
    EXPECT_EQ(GetWindowLong(hwnd, 4), 1234);
    // 1234 is 0x04D2, so on a little-endian machine byte 5 holds 4, and an accepted access here
    // would return something other than 0.
    EXPECT_EQ(SetWindowLong(hwnd, 5, 1), 0);  // would end past the 8 extra bytes
    EXPECT_EQ(GetWindowLong(hwnd, 5), 0);
    EXPECT_EQ(GetWindowLong(hwnd, -100), 0);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE) & WS_POPUP, static_cast<LONG>(WS_POPUP));
    DestroyWindow(hwnd);
    UnregisterClass("LongClass", nullptr);
}

TEST(Focus, moves_with_kill_then_set_messages)
{
    RecordingClass cls;
    HWND parent = make_popup(cls);
    HWND a = make_child(cls, parent, 1);
    HWND b = make_child(cls, parent, 2);
    SetFocus(a);
    // Cleared after the first SetFocus, so the log begins with the move from a to b: the old
    // holder is told before the new one.
    RecordingClass::log().clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    ASSERT_GE(RecordingClass::log().size(), 2u);
    EXPECT_EQ(RecordingClass::log()[0].hwnd, a);
    EXPECT_EQ(RecordingClass::log()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(RecordingClass::log()[1].hwnd, b);
    EXPECT_EQ(RecordingClass::log()[1].message, WM_SETFOCUS);
    // Disabling the focused window takes the focus away from it; where the focus goes instead is
    // left open.
    EnableWindow(b, FALSE);
    EXPECT_NE(GetFocus(), b);
    EXPECT_EQ(SetFocus(b), nullptr);  // a disabled window takes no focus
    DestroyWindow(parent);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST(SysColor, gives_the_standard_scheme)
{
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    // COLOR_COUNT and -1 lie just outside the valid indexes. Both give 0, the same value as black,
    // so the result does not tell a bad index from a black one.
    EXPECT_EQ(GetSysColor(COLOR_COUNT), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_NE(GetSysColorBrush(COLOR_WINDOW), nullptr);
}

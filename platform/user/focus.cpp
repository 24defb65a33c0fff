/*
 * Holds the one window that has the keyboard focus and sends the focus messages when it changes.
 * SetFocus and report_focus both go through move_focus, but only SetFocus passes the change on to
 * the screen.
 */
#include "platform/user/focus.h"

#include "platform/user/port/screen.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"
#include "platform/user/screenevents.h"
#include "platform/user/window.h"
#include "platform/user/windowtable.h"

namespace winuser {
namespace {

HWND focus_window = nullptr;

bool is_within(HWND hwnd, HWND ancestor)
{
    for (HWND at = hwnd; at != nullptr; at = GetParent(at)) {
        if (at == ancestor)
            return true;
    }
    return false;
}

// WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one.
HWND move_focus(HWND gained)
{
    HWND lost = focus_window;
    if (lost == gained)
        return lost;
    // The new focus is stored before any message goes out, so a handler that calls GetFocus sees
    // it. A handler may also move the focus again or destroy a window, so each later step checks
    // that gained still has the focus and still exists.
    focus_window = gained;
    if (lost != nullptr && IsWindow(lost))
        SendMessage(lost, WM_KILLFOCUS, reinterpret_cast<WPARAM>(gained), 0);
    if (gained != nullptr && focus_window == gained && IsWindow(gained))
        SendMessage(gained, WM_SETFOCUS, reinterpret_cast<WPARAM>(lost), 0);
    if (gained != nullptr && focus_window == gained && IsWindow(gained))
        follow_focus(gained);
    return lost;
}

}  // namespace

void forget_focus(HWND hwnd)
{
    if (focus_window != nullptr && is_within(focus_window, hwnd))
        focus_window = nullptr;
}

void report_focus(HWND gained)
{
    // A handle that is no longer a window counts as no focus at all.
    if (gained != nullptr && !IsWindow(gained))
        gained = nullptr;
    move_focus(gained);
}

}  // namespace winuser

HWND SetFocus(HWND hwnd)
{
    // An unknown or disabled window is turned down before anything moves, so the old focus stays.
    // Null passes and takes the focus away.
    if (hwnd != nullptr) {
        const winuser::WindowRecord* window = winuser::find_window(hwnd);
        if (window == nullptr || !window->enabled)
            return nullptr;
    }
    HWND lost = winuser::move_focus(hwnd);
    if (hwnd != nullptr)
        port::the_screen().set_focus(hwnd);
    return lost;
}

HWND GetFocus() { return winuser::focus_window; }

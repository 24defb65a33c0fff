/*
 * Shows, hides, minimizes or maximizes a window and tells whether it is visible. ShowWindow turns
 * the show command and the window's style into one native form, lets a pop-up that is to cover the
 * screen take its new size, tells the program when visibility changes, and only then passes the
 * form to the screen. Messages sent on the way run the program's own code, so the record is looked
 * up again before it is next used.
 */
#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/window.h"
#include "platform/user/windowstate.h"

using namespace winuser;

namespace {

bool shows_maximized(int show) { return show == SW_SHOWMAXIMIZED; }
bool shows_minimized(int show)
{
    return show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE;
}

// The order of the tests is the rule: hiding beats everything, a child is never minimized or
// maximized, and a minimize command beats WS_MAXIMIZE. A WS_POPUP window with WS_MAXIMIZE covers
// the screen even on SW_SHOW; without WS_POPUP the same call gives the normal form.
port::NativeShow native_form(WindowRecord& window, int show)
{
    if (show == SW_HIDE)
        return port::NativeShow::hide;
    if (window.style & WS_CHILD)
        return port::NativeShow::normal;
    if (shows_minimized(show))
        return port::NativeShow::minimized;
    if ((window.style & WS_POPUP) && (shows_maximized(show) || (window.style & WS_MAXIMIZE)))
        return port::NativeShow::covering;
    if (shows_maximized(show))
        return port::NativeShow::maximized;
    return port::NativeShow::normal;
}

// A pop-up shown maximized covers the screen from now on: resize it and tell it so.
void become_covering(HWND hwnd, WindowRecord& window)
{
    const RECT before = window.rect;
    make_covering(window);
    port::the_screen().move_window(hwnd, window.rect);
    // Only a change of size needs a new surface and WM_SIZE; a window that merely moved keeps its
    // pixels.
    const bool resized = before.right - before.left != client_width(window)
        || before.bottom - before.top != client_height(window);
    if (resized) {
        ensure_surface(window);
        invalidate_all(window, true);
        SendMessage(hwnd, WM_SIZE, SIZE_MAXIMIZED,
                    MAKELPARAM(static_cast<WORD>(client_width(window)),
                               static_cast<WORD>(client_height(window))));
    }
    port::the_screen().keep_awake(hwnd, true);
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int show)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const BOOL was_visible = window->visible ? TRUE : FALSE;
    const port::NativeShow how = native_form(*window, show);
    if (how == port::NativeShow::covering)
        become_covering(hwnd, *window);
    // The WM_SIZE sent by become_covering may have destroyed the window.
    window = find_window(hwnd);
    if (window == nullptr)
        return was_visible;
    const bool visible = how != port::NativeShow::hide;
    if (visible != window->visible) {
        window->visible = visible;
        SendMessage(hwnd, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
        window = find_window(hwnd);
        if (window == nullptr)
            return was_visible;
        if (visible) {
            fill_new_surface(*window);
            invalidate_all(*window, true);
        }
    }
    // Called even when visibility stayed the same, because the form may still differ, as when a
    // visible window is minimized.
    port::the_screen().show_window(hwnd, how);
    return was_visible;
}

// Walks up the parents, so a window inside a hidden one counts as not visible although its own
// flag is set. A null handle skips the loop and gives FALSE.
BOOL IsWindowVisible(HWND hwnd)
{
    for (HWND at = hwnd; at != nullptr; at = GetParent(at)) {
        const WindowRecord* window = find_window(at);
        if (window == nullptr || !window->visible)
            return FALSE;
    }
    return hwnd != nullptr;
}

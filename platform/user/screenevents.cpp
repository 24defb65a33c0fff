/*
 * Carries events from the native screen into the window layer and hands window state back. Mouse
 * and close events are queued as messages; a size change instead updates the record, the surface
 * and the invalid area, then sends WM_SIZE at once. Mouse and size events for a handle that no
 * longer names a window are dropped, and the state queries answer them with false, null or a zero
 * point.
 */
#include "platform/user/screenevents.h"

#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/windowinspect.h"
#include "platform/user/windowstate.h"

using namespace winuser;

namespace {

// A class without CS_DBLCLKS gets the second press as an ordinary button-down, so a double click
// reaches it as two presses.
UINT without_double_click(const WindowRecord& window, UINT message)
{
    if (window.window_class->info.style & CS_DBLCLKS)
        return message;
    switch (message) {
    case WM_LBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return message;
    }
}

}  // namespace

namespace winuser {

void post_mouse(HWND hwnd, UINT message, WPARAM keys, int surface_x, int surface_y)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return;
    // client coordinates travel as two signed 16-bit words
    const auto x = static_cast<WORD>(static_cast<std::int16_t>(surface_x - window->origin.x));
    // With origin.y at 100, a pointer at surface y 90 gives -10, which travels as 0xFFF6; the
    // receiver must sign-extend the word.
    const auto y = static_cast<WORD>(static_cast<std::int16_t>(surface_y - window->origin.y));
    post_input(hwnd, without_double_click(*window, message), keys, MAKELPARAM(x, y), 0);
}

void report_close(HWND hwnd) { PostMessage(hwnd, WM_CLOSE, 0, 0); }

void report_resize(HWND hwnd, int width, int height)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || width <= 0 || height <= 0)
        return;
    // ShowWindow sets the record's size before it moves the native window, so the screen's echo of
    // that change ends here and sends no second WM_SIZE.
    if (width == client_width(*window) && height == client_height(*window))
        return;
    window->rect.right = window->rect.left + width;
    window->rect.bottom = window->rect.top + height;
    if (is_covering(*window))
        window->origin = covering_origin(width, height);
    // Surface and invalid area are brought up to date before the send, since the window procedure
    // may destroy the window while it handles WM_SIZE; the record is not touched afterwards.
    ensure_surface(*window);
    invalidate_all(*window, true);
    SendMessage(hwnd, WM_SIZE, is_covering(*window) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}

bool window_pixels(HWND hwnd, Surface* surface)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr || window->surface.pixels == nullptr || surface == nullptr)
        return false;
    *surface = window->surface;
    return true;
}

port::NativeWindow* native_window(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window ? window->native.get() : nullptr;
}

POINT client_origin(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window ? window->origin : POINT{0, 0};
}

}  // namespace winuser

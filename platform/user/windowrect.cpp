/*
 * Converts between a window's client coordinates and the screen, and moves windows. A record's
 * rectangle is relative to the parent's client area, or to the screen for a top-level window, so a
 * screen position is found by climbing the parent chain and adding each parent's client origin.
 * Window and client sizes are equal here, as no frame is counted.
 */
#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/window.h"
#include "platform/user/windowstate.h"

using namespace winuser;

namespace {

// Where the window's surface (0, 0) lies on the screen.
bool surface_on_screen(HWND hwnd, POINT* at)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return false;
    POINT parent_client{0, 0};
    // A top-level parent at (0, 0) with origin (192, 144) and a child whose rect starts at (10,
    // 20) put the child's surface at (202, 164).
    if (window->parent != nullptr) {
        if (!surface_on_screen(window->parent, &parent_client))
            return false;
        // Not null: the recursive call has just found this parent.
        const WindowRecord* parent = find_window(window->parent);
        parent_client.x += parent->origin.x;
        parent_client.y += parent->origin.y;
    }
    *at = POINT{parent_client.x + window->rect.left, parent_client.y + window->rect.top};
    return true;
}

bool client_origin_on_screen(HWND hwnd, POINT* origin)
{
    if (!surface_on_screen(hwnd, origin))
        return false;
    const WindowRecord* window = find_window(hwnd);
    origin->x += window->origin.x;
    origin->y += window->origin.y;
    return true;
}

}  // namespace

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    // A covering window of 1024 x 768 has its origin at (192, 144), which gives (-192, -144, 832,
    // 624).
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{-window->origin.x, -window->origin.y, client_width(*window) - window->origin.x,
                 client_height(*window) - window->origin.y};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    const WindowRecord* window = find_window(hwnd);
    POINT at{};
    if (window == nullptr || rect == nullptr || !surface_on_screen(hwnd, &at))
        return FALSE;
    *rect = RECT{at.x, at.y, at.x + client_width(*window), at.y + client_height(*window)};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    POINT origin{};
    if (point == nullptr || !client_origin_on_screen(hwnd, &origin))
        return FALSE;
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    POINT origin{};
    if (point == nullptr || !client_origin_on_screen(hwnd, &origin))
        return FALSE;
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || width < 0 || height < 0)
        return FALSE;
    const bool resized = width != client_width(*window) || height != client_height(*window);
    // Stored before the screen is told, because native_rect reads it.
    window->rect = RECT{x, y, x + width, y + height};
    port::the_screen().move_window(hwnd, native_rect(*window));
    if (resized) {
        // A new size repaints everything even when repaint is false. WM_SIZE goes last, as its
        // handler may destroy the window and leave the record pointer dangling.
        invalidate_all(*window, true);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    } else if (repaint) {
        invalidate_all(*window, true);
    }
    return TRUE;
}

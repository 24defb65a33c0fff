/*
 * Tracks one dirty rectangle per window and runs the cycle that redraws it. InvalidateRect grows
 * the rectangle and wakes the loop; when WM_PAINT is handled, BeginPaint takes and clears the
 * rectangle and clips a DC to it, and EndPaint presents that part of the surface. Rectangles are
 * kept in surface coordinates and shifted by the window's origin on the way in and out, so callers
 * see client coordinates. GetDC and ReleaseDC go round the update area and present the whole
 * surface.
 */
#include "platform/user/paint.h"

#include "platform/gdi/dc.h"
#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/windowstate.h"

#include <algorithm>

using namespace winuser;

namespace {

bool is_empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Rectangles that do not meet give an inverted result, not zeroes: spans 0 to 10 and 20 to 30 give
// left 20, right 10. Test it with is_empty before use.
RECT intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

RECT bounding(const RECT& a, const RECT& b)
{
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT shifted(const RECT& r, int dx, int dy)
{
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

RECT surface_bounds(const WindowRecord& window)
{
    return RECT{0, 0, client_width(window), client_height(window)};
}

// A client rectangle (null: the whole client area) on the window's surface, cut to it.
RECT to_surface(const WindowRecord& window, const RECT* client)
{
    if (client == nullptr)
        return surface_bounds(window);
    // Shifted first, because the bounds are in surface coordinates: with origin (0, 20), client
    // 0,0,50,10 becomes 0,20,50,30 before the cut.
    return intersect(shifted(*client, window.origin.x, window.origin.y), surface_bounds(window));
}

HDC make_window_dc(WindowRecord& window)
{
    if (!ensure_surface(window))
        return nullptr;
    HDC dc = create_surface_dc(&window.surface);
    if (dc != nullptr)
        SetViewportOrgEx(dc, window.origin.x, window.origin.y, nullptr);
    return dc;
}

void present(HWND hwnd, WindowRecord& window, const RECT& surface_rect)
{
    ++window.frames_presented;
    port::the_screen().present(hwnd, surface_rect);
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const RECT area = to_surface(*window, rect);
    // A rectangle wholly outside the surface succeeds but changes nothing, not even the pending
    // erase.
    if (is_empty(area))
        return TRUE;
    // The box also covers what lies between: 0,0,10,10 and 90,90,100,100 merge into 0,0,100,100.
    window->update = window->has_update ? bounding(window->update, area) : area;
    window->has_update = true;
    // Once one call asks for erasing, later calls without it do not cancel it.
    window->erase_pending = window->erase_pending || erase;
    port::the_screen().wake();
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const RECT area = to_surface(*window, rect);
    const RECT covered = intersect(area, window->update);
    // a bounding box shrinks only when the whole of it is validated
    const bool whole = covered.left == window->update.left && covered.top == window->update.top
        && covered.right == window->update.right && covered.bottom == window->update.bottom;
    // With an update area of 0,0,100,100 and origin (0, 0), validating 0,0,100,50 leaves all of it
    // pending, while 0,0,100,100 clears it.
    if (rect == nullptr || whole) {
        window->has_update = false;
        window->erase_pending = false;
        present_first_frame(hwnd, *window);
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const RECT client = window->has_update
        ? shifted(window->update, -window->origin.x, -window->origin.y)
        : RECT{0, 0, 0, 0};
    if (rect != nullptr)
        *rect = client;
    return window->has_update ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    // Goes straight to the window procedure, ahead of anything posted. The flag is left for the
    // procedure to clear through BeginPaint or ValidateRect.
    if (window->has_update && IsWindowVisible(hwnd))
        SendMessage(hwnd, WM_PAINT, 0, 0);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || paint == nullptr)
        return nullptr;
    *paint = PAINTSTRUCT{};
    const RECT area = window->has_update ? window->update : RECT{0, 0, 0, 0};
    const bool erase = window->has_update && window->erase_pending;
    // Cleared before WM_ERASEBKGND is sent, so an InvalidateRect made while erasing or painting
    // starts a new update area and brings another WM_PAINT.
    window->has_update = false;
    window->erase_pending = false;
    HDC dc = make_window_dc(*window);
    if (dc == nullptr)
        return nullptr;
    set_clip_rect(dc, &area);
    paint->hdc = dc;
    paint->rcPaint = shifted(area, -window->origin.x, -window->origin.y);
    paint->fErase = FALSE;
    if (erase)
        paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint)
{
    if (paint == nullptr || paint->hdc == nullptr)
        return FALSE;
    // Deleted before the window is looked up, so the DC is freed even when the window was
    // destroyed during its own paint.
    DeleteDC(paint->hdc);
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const RECT area = to_surface(*window, &paint->rcPaint);
    // The area is empty when BeginPaint found nothing to update; the window may still need its
    // first frame.
    if (!is_empty(area))
        present(hwnd, *window, area);
    else
        present_first_frame(hwnd, *window);
    return TRUE;
}

HDC GetDC(HWND hwnd)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return nullptr;
    HDC dc = make_window_dc(*window);
    // The record owns the DC from here on, and ReleaseDC accepts only handles found in this list.
    if (dc != nullptr)
        window->open_dcs.emplace_back(dc);
    return dc;
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || dc == nullptr)
        return 0;
    auto& open = window->open_dcs;
    auto it = std::find_if(open.begin(), open.end(),
                           [dc](const OwnedDc& owned) { return owned.get() == dc; });
    if (it == open.end())
        return 0;
    open.erase(it);  // deletes it
    // Nothing records where the caller drew, so the whole surface is presented.
    present(hwnd, *window, surface_bounds(*window));
    return 1;
}

namespace winuser {

void DeleteDc::operator()(HDC dc) const { DeleteDC(dc); }

// A top-level window stays blank until its first present, so one is made even when nothing was
// painted. The count turns later calls into no-ops, and a hidden window is passed over until a
// call finds it visible.
void present_first_frame(HWND hwnd, WindowRecord& window)
{
    if (window.frames_presented == 0 && IsWindowVisible(hwnd))
        present(hwnd, window, surface_bounds(window));
}

unsigned frames_presented(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window ? window->frames_presented : 0;
}

}  // namespace winuser

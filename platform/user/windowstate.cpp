/*
 * Prepares what a window needs to be drawn: pixels sized to its client area, a background fill, a
 * pending update and its place on the screen. ensure_surface rebuilds the pixels only when the
 * size changes, and fill_new_surface relies on it for a window that has none yet. The covering
 * layout sets an origin that native_rect then adds to the positions of children.
 */
#include "platform/user/windowstate.h"

#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/user/port/screen.h"
#include "platform/user/syscolor.h"

namespace winuser {
namespace {

// the fixed area a full-screen program centres its drawing on
constexpr int centred_width = 640;
constexpr int centred_height = 480;
constexpr long long max_surface_pixels = 16384LL * 16384LL;

// The pointer window_error returns leads into this string, so it holds only until the same
// thread's next set_window_error.
thread_local std::string last_error;

}  // namespace

bool ensure_surface(WindowRecord& window)
{
    const int width = client_width(window);
    const int height = client_height(window);
    // Limits the area, not each side, and multiplies as long long because 65536 x 65536 would
    // overflow int.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > max_surface_pixels)
        return false;
    if (window.surface.width == width && window.surface.height == height && window.surface.pixels)
        return true;
    // Dropped before the pixels are reallocated, so a failed allocation leaves no surface pointing
    // at old memory.
    window.surface = Surface{};
    if (!window.pixels.assign_zeroed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)))
        return false;
    window.surface = Surface{window.pixels.data(), width, height, width, true, RECT{0, 0, 0, 0}};
    return true;
}

void set_window_error(std::string reason) { last_error = std::move(reason); }

POINT covering_origin(int screen_width, int screen_height)
{
    // 800 x 600 gives (80, 60); a screen smaller than the area gives negative offsets.
    return POINT{(screen_width - centred_width) / 2, (screen_height - centred_height) / 2};
}

bool is_covering(const WindowRecord& window)
{
    return (window.style & WS_POPUP) && (window.style & WS_MAXIMIZE) && !(window.style & WS_CHILD);
}

void make_covering(WindowRecord& window)
{
    window.style |= WS_MAXIMIZE;
    window.rect = port::the_screen().covering_geometry();
    window.origin = covering_origin(client_width(window), client_height(window));
}

void invalidate_all(WindowRecord& window, bool erase)
{
    window.has_update = true;
    window.update = RECT{0, 0, client_width(window), client_height(window)};
    // An erase already asked for survives a later call without one.
    window.erase_pending = window.erase_pending || erase;
}

RECT native_rect(const WindowRecord& window)
{
    const WindowRecord* parent = find_window(window.parent);
    if (parent == nullptr)
        return window.rect;
    const POINT shift = parent->origin;
    return RECT{window.rect.left + shift.x, window.rect.top + shift.y, window.rect.right + shift.x,
                window.rect.bottom + shift.y};
}

HBRUSH class_background_brush(const WindowRecord& window)
{
    HBRUSH brush = window.window_class->info.hbrBackground;
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // A value of 6 means system colour 5; 0 falls through as a null brush, and fill_new_surface
    // then paints nothing.
    if (value >= 1 && value <= COLOR_COUNT)
        return GetSysColorBrush(static_cast<int>(value - 1));
    return brush;
}

void fill_new_surface(WindowRecord& window)
{
    if (window.surface.pixels != nullptr || !ensure_surface(window))
        return;
    HBRUSH brush = class_background_brush(window);
    HDC dc = brush ? create_surface_dc(&window.surface) : nullptr;
    if (dc == nullptr)
        return;
    const RECT all{0, 0, window.surface.width, window.surface.height};
    FillRect(dc, &all, brush);
    DeleteDC(dc);
}

}  // namespace winuser

const char* window_error() { return winuser::last_error.c_str(); }

// What the screen reports to the window layer, and what it reads from it.
// Provides: post_input, post_mouse, report_close, report_resize, report_focus, window_pixels.
// Not provided: anything a program calls; these are for platform/qt.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/wintypes.h"

namespace winuser {

// A key or mouse message from the screen; `typed` is the character a key types (0: none).
// Mouse positions arrive in surface coordinates and are turned into client coordinates here.
void post_input(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, DWORD typed);
void post_mouse(HWND hwnd, UINT message, WPARAM keys, int surface_x, int surface_y);
void report_close(HWND hwnd);                       // the user asked to close the window
void report_resize(HWND hwnd, int width, int height);  // the native window changed its size
void report_focus(HWND gained);                      // null: the focus left our windows

// The window's surface, for showing it; false when it has none yet.
bool window_pixels(HWND hwnd, Surface* surface);

}  // namespace winuser

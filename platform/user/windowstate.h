// Shared steps of the window layer: surfaces, the covering layout, the error of the last
// creation. For platform/user's own files.
// Provides: ensure_surface, set_window_error, covering_origin, make_covering, invalidate_all,
//   native_rect, class_background_brush, fill_new_surface, present_first_frame (paint.cpp).
// Not provided: anything a program calls.
#pragma once

#include "platform/user/windowtable.h"

#include <string>

namespace winuser {

// Sizes the window's surface to its client area; the pixels are kept when the size is
// unchanged and cleared to black when it changes. False when the size is empty or too large.
bool ensure_surface(WindowRecord& window);

void set_window_error(std::string reason);

// Where client (0, 0) of a covering window lies on a screen of that size.
POINT covering_origin(int screen_width, int screen_height);

// Turns a maximized pop-up into a window covering the primary screen, with its client origin
// offset so that the 640 x 480 area lies in the middle.
void make_covering(WindowRecord& window);
bool is_covering(const WindowRecord& window);

void invalidate_all(WindowRecord& window, bool erase);

// The class background as a brush: a class names a brush, or a system colour index + 1.
HBRUSH class_background_brush(const WindowRecord& window);

// A window about to show for the first time gets its class background at once, so the
// screen never shows it blank before its first paint.
void fill_new_surface(WindowRecord& window);

// The screen shows nothing of a new window until its first present, so that its first frame
// holds its first picture. A shown window whose update went without a picture (validated
// unpainted, or a paint that never validates) presents what its surface holds instead.
void present_first_frame(HWND hwnd, WindowRecord& window);

// The window's rectangle as the screen places it: screen coordinates for a top-level window,
// the parent's surface coordinates for a child.
RECT native_rect(const WindowRecord& window);

}  // namespace winuser

// Looking into a window from outside its program: what tests and the screen read.
// Provides: frames_presented, window_pixels (screenevents.h), client_origin, live_windows.
// Not provided: anything a program calls.
#pragma once

#include "platform/wintypes.h"

#include <cstddef>

namespace winuser {

// How many times the window's surface went to the screen (each EndPaint or ReleaseDC).
unsigned frames_presented(HWND hwnd);

// Where client (0, 0) lies on the window's surface.
POINT client_origin(HWND hwnd);

// How many windows exist. Everything kept for a window lives in its record, so this is the
// one count that grows with the windows a program makes.
std::size_t live_windows();

}  // namespace winuser

// The screen-saver role's window (platform/qt only): a window a saver daemon made, or the
// root window, that the show draws into in place of a window of its own.
// Provides: open_saver_window, saver_window_rect, attach_saver_window, detach_saver_window,
//   is_saver_window, present_in_saver_window.
// Not provided: input (left to the daemon), a window of another screen than the display's,
//   visuals other than 24-bit TrueColor with pixels 0x00RRGGBB.
//
// The window is watched through Qt's connection: a new size goes to the window layer as a
// resize (the covering window's area centres itself again), an exposure is sent again from
// the surface, and the window's end ends the show, as SIGTERM, SIGINT and SIGHUP do. On a
// scaled desktop each surface pixel is n x n device pixels of the window (scaledframe.h), as
// in a covering window of the show's own.
#pragma once

#include "platform/refusal.h"
#include "platform/wintypes.h"

#include <string>

namespace screen {

// Once the screen runs: checks the saver target (showrole.h) on the server and starts
// watching it. Refused, with the reason in the user's words, when it cannot be drawn in.
Result<void> open_saver_window();
RECT saver_window_rect();  // {0, 0, width, height} of the window as it is now

// The window layer's covering window `hwnd` draws into the saver window from now on, until
// it is detached (destroyed).
void attach_saver_window(HWND hwnd);
void detach_saver_window(HWND hwnd);
bool is_saver_window(HWND hwnd);
void present_in_saver_window(HWND hwnd, RECT surface_rect);

}  // namespace screen

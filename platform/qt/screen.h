// The Qt screen behind the window layer: native windows, presenting surfaces, waiting for
// input. QtScreen (qtscreen.h) hands the window layer these through its screen interface.
// Provides: screen_start, screen_geometry, native_* for one native window per HWND,
//   pump_events / wait_for_events / wake_event_loop, and the cursors and icons of the screen.
// Not provided: anything a program calls directly (see platform/user); Qt types (this header
//   is plain C++; platform/qt/qtwindows.h gives the Qt side to controls).
//
// The window layer owns every window's state and pixels; this layer shows them and reports
// input back to it (platform/user/screenevents.h).
#pragma once

#include "platform/user/port/screen.h"
#include "platform/wintypes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace screen {

// Starts Qt's application object when there is none. Refused, with the reason, when no
// display is configured (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM) or the platform did
// not start.
Result<void> screen_start();
bool screen_running();
bool on_wayland();  // Qt runs on its Wayland platform (else X11, or offscreen in tests)

RECT screen_geometry();  // the primary screen, in screen coordinates
RECT covering_screen_geometry();  // the same in whole device pixels (wholepixels.h)

using port::NativeShow;
using port::NativeSpec;

// Null when there is no screen or the factory refused.
std::unique_ptr<port::NativeWindow> native_create(const NativeSpec& spec);
void native_destroy(HWND hwnd);
void native_show(HWND hwnd, NativeShow how);
void native_set_geometry(HWND hwnd, RECT rect);
void native_set_title(HWND hwnd, const char* text);
void native_set_enabled(HWND hwnd, bool enabled);
void native_set_focus(HWND hwnd);
void native_set_cursor(HWND hwnd, HCURSOR cursor);
void native_set_icon(HWND hwnd, HICON icon);
void native_present(HWND hwnd, RECT surface_rect);  // shows that part of the window's surface
bool native_is_control(HWND hwnd);  // made by a control factory rather than a plain surface

void pump_events();                  // handles whatever the screen has queued, without waiting
void wait_for_events(int timeout_ms);  // until something happens or the time passes; -1: no limit
void wake_event_loop();

// Cursors and icons from ICO / CUR file bytes (checked; null when malformed), and the system's.
HCURSOR cursor_from_file(const unsigned char* data, std::size_t size);
HICON icon_from_file(const unsigned char* data, std::size_t size);
HCURSOR system_cursor(unsigned id);  // IDC_ARROW and friends; null when unknown
HICON system_icon(unsigned id);
bool cursor_is_blank(HCURSOR cursor);  // every pixel transparent: the pointer is hidden
bool cursor_exists(HCURSOR cursor);
bool icon_exists(HICON icon);

// Holding off the desktop's screen blanking while a covering window exists.
void keep_screen_awake(HWND hwnd, bool awake);

}  // namespace screen

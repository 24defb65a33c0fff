// What the screen reports to the window layer, and what it reads from it.
// Provides: post_input, post_mouse, report_close, report_resize, report_focus, window_pixels,
//   native_window, and for controls report_key, report_clicked, report_list_click, report_list_top,
//   report_list_char, report_edit.
// Not provided: anything a program calls; these are for platform/qt.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/user/port/screen.h"
#include "platform/wintypes.h"

#include <string>

namespace winuser {

// A key or mouse message from the screen; `typed` is the character a key types (0: none).
// Mouse positions arrive in surface coordinates and are turned into client coordinates here.
void post_input(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, DWORD typed);
void post_mouse(HWND hwnd, UINT message, WPARAM keys, int surface_x, int surface_y);
void report_close(HWND hwnd);                       // the user asked to close the window
void report_resize(HWND hwnd, int width, int height);  // the native window changed its size
void report_focus(HWND gained);                      // null: the focus left our windows

// A key the dialog manager or a control handles itself (Tab, Return, Escape, the arrows,
// Home, End, Page Up / Down), pressed in `hwnd`; true when it was used, and the native control
// must then not act on it.
bool report_key(HWND hwnd, int virtual_key, bool shift);
void report_clicked(HWND button);                            // BN_CLICKED
void report_list_click(HWND list, int row, bool double_click);  // the row under the pointer
void report_list_top(HWND list, int top);                    // the user scrolled the rows
void report_list_char(HWND list, char typed);                // a character typed in the list
void report_edit(HWND edit, const std::string& text, int selection_start, int selection_end);

// The window's surface, for showing it; false when it has none yet.
bool window_pixels(HWND hwnd, Surface* surface);

// What the screen's create_window gave for the window; null for a handle that is not a live
// window, and while the screen is still making it.
port::NativeWindow* native_window(HWND hwnd);

}  // namespace winuser

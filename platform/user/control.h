// What every control class shares, for the control files' own use.
// Provides: control_default, copy_text_out, notify_parent.
// Not provided: anything a program calls; see controls.h.
#pragma once

#include "platform/qt/controlnative.h"
#include "platform/user/window.h"

#include <string>

namespace winuser {

// What every control does with a message it has no use for: WM_SETTEXT reaches its widget
// too; anything else goes to DefWindowProc. (Its widget is made with the window.)
LRESULT control_default(HWND control, UINT message, WPARAM wparam, LPARAM lparam);

// Copies `text` into `buffer` of `size` bytes, cut to size - 1 and ended by a zero; the
// number of bytes copied before the zero.
LRESULT copy_text_out(const std::string& text, char* buffer, std::size_t size);

// WM_COMMAND to the control's parent: the control's id, and the low word of its handle with
// the notification code.
void notify_parent(HWND control, WORD code);

// The window procedures of the classes.
LRESULT CALLBACK button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK listbox_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK edit_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK static_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK borbtn_proc(HWND, UINT, WPARAM, LPARAM);

}  // namespace winuser

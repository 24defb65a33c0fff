// What every control class shares, for the control files' own use.
// Provides: the control state table (make_control_state, control_state, forget_control_state),
//   show_change, control_default, copy_text_out, notify_parent, the control procedures.
// Not provided: anything a program calls; see controls.h.
#pragma once

#include "platform/user/port/controlstate.h"
#include "platform/user/window.h"

#include <string>

namespace winuser {

// The state of a new window of a control class ("BUTTON", "LISTBOX", "EDIT", "STATIC",
// "BorBtn", any letter case), made before its native window; null for other classes.
const port::ControlState* make_control_state(HWND control, const char* class_name, DWORD style,
                                             const char* text);
port::ControlState* control_state(HWND control);  // null for a window that is no control
void forget_control_state(HWND control);

// Tells the screen what changed in the control's state.
void show_change(HWND control, port::ControlChange what, int index = 0);

// What every control does with a message it has no use for: WM_SETTEXT changes its caption
// too; anything else goes to DefWindowProc.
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

// Keys a list box moves its selection with (arrows, Home, End, Page Up / Down); true when it
// took the key. A click on a row (double: LBN_DBLCLK too).
bool list_key(HWND control, int virtual_key);
bool list_char(HWND control, char typed);  // selects the next row starting with it
void list_click(HWND control, int row, bool double_click);
// Enter in a directory list opens its selected row as a double click does; false (Enter is
// the dialog's) for any other list.
bool list_enter(HWND control);

// What the user made of an edit's text and selection; EN_CHANGE when the text changed.
void edit_input(HWND control, const std::string& text, int selection_start, int selection_end);

}  // namespace winuser

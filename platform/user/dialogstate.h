// The dialogs that exist, for the dialog services' own files.
// Provides: DialogRecord (dialogrecord.h), find_dialog, add_dialog, remove_dialog, dialog_of,
//   dialog_key, follow_focus.
// Not provided: anything a program calls; see dialog.h.
#pragma once

#include "platform/user/dialogrecord.h"

namespace winuser {

// A dialog's record lives in its window's record (windowtable.h) and goes with it.
DialogRecord* find_dialog(HWND dialog);  // null when `dialog` is not a live dialog
void add_dialog(HWND dialog, DialogRecord record);
void remove_dialog(HWND dialog);  // the window stays, as a plain window

// The dialog `hwnd` is or lies in; null when it belongs to none.
HWND dialog_of(HWND hwnd);

// A dialog key (VK_TAB, VK_RETURN, VK_ESCAPE) pressed in `hwnd` or one of its controls.
// True when it was a dialog's key and the dialog acted on it.
bool dialog_key(HWND hwnd, int virtual_key, bool shift);

// The focus moved to `gained`: the default push button of its dialog follows (see
// dialogdefault.cpp). Nothing for a window outside a dialog.
void follow_focus(HWND gained);

}  // namespace winuser

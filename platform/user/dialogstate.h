// The dialogs that exist, for the dialog services' own files.
// Provides: DialogRecord, find_dialog, add_dialog, remove_dialog, dialog_of, dialog_key,
//   follow_focus.
// Not provided: anything a program calls; see dialog.h.
#pragma once

#include "platform/user/dialog.h"
#include "platform/user/dialogunits.h"

#include <vector>

namespace winuser {

struct DialogRecord {
    DLGPROC proc = nullptr;
    DialogBaseUnits units{1, 1};
    std::vector<HWND> controls;  // template order
    int default_id = 0;          // the template's default push button (IDOK when none)
    bool ended = false;
    int result = 0;
};

DialogRecord* find_dialog(HWND dialog);  // null when `dialog` is not a live dialog
void add_dialog(HWND dialog, DialogRecord record);
void remove_dialog(HWND dialog);

// The dialog `hwnd` is or lies in; null when it belongs to none.
HWND dialog_of(HWND hwnd);

// A dialog key (VK_TAB, VK_RETURN, VK_ESCAPE) pressed in `hwnd` or one of its controls.
// True when it was a dialog's key and the dialog acted on it.
bool dialog_key(HWND hwnd, int virtual_key, bool shift);

// The focus moved to `gained`: the default push button of its dialog follows (see
// dialogdefault.cpp). Nothing for a window outside a dialog.
void follow_focus(HWND gained);

}  // namespace winuser

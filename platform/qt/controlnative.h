// Native controls: the Qt widgets behind the control windows, seen from plain C++.
// Provides: control handlers (notifications and dialog keys), register_control_widgets,
//   native_control_* / native_list_* / native_edit_* / native_bitmap_set by window handle.
// Not provided: the control window classes and their messages (platform/user/control*.cpp),
//   owner-drawn controls.
//
// A window of the classes "BUTTON", "LISTBOX", "EDIT", "STATIC" and "BorBtn" gets a Qt widget
// of its own (a push button, a list, a line edit, a label, a picture) instead of a surface.
// Each operation below does nothing (or fails) for a window whose widget is not of its kind.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/wintypes.h"

#include <string>

// A control reports a notification code (BN_CLICKED, LBN_*, EN_*) for its window.
using ControlNotifyHandler = void (*)(HWND control, WORD code);
// A key a dialog handles itself (virtual key code: tab, return, escape) pressed in a control.
// Returns true when the dialog used the key; the control then never sees it.
using DialogKeyHandler = bool (*)(HWND control, int virtual_key, bool shift);

// Registers the widget factories of the control classes and the handlers they report to.
void register_control_widgets(ControlNotifyHandler notify, DialogKeyHandler keys);

// Text: a push button's or static's label, an edit field's contents; nothing for a list.
void native_control_set_text(HWND control, const char* text);
std::string native_control_text(HWND control);

// List boxes: rows hold the exact bytes given; indexes count from 0. Add gives the new row's
// index (sorted lists insert in byte order); -1 on a bad index or a control that is no list.
int native_list_add(HWND control, const char* text);
int native_list_insert(HWND control, int index, const char* text);  // -1 appends
int native_list_delete(HWND control, int index);  // remaining count, or -1
void native_list_reset(HWND control);
int native_list_count(HWND control);
bool native_list_text(HWND control, int index, std::string* text);
int native_list_selection(HWND control);          // -1 when no row is selected
bool native_list_select(HWND control, int index);  // -1 clears; no notification

// Edit fields: the longest text in characters (0: the largest the field takes).
void native_edit_limit(HWND control, int characters);
void native_edit_replace_selection(HWND control, const char* text);
// Selects characters start..end-1; an end of -1 (or past the text) is the end of the text.
void native_edit_select(HWND control, int start, int end);

// Bitmap controls: the picture shown centred; copied (the bitmap may go afterwards).
void native_bitmap_set(HWND control, const BitmapView& bitmap);

// A dialog's own window: it keeps the size it was made with (the user cannot resize it), and
// the dialog keys pressed while it has the focus itself go to the dialog as from a control.
void native_dialog_frame(HWND dialog);

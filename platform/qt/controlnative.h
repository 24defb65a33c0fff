// Native controls: the Qt widgets behind the dialog control windows, seen from plain C++.
// Provides: ControlKind, control handlers (notifications and dialog keys), native_control_*
//   operations by window handle.
// Not provided: the control window classes and their messages (platform/user/control*.cpp),
//   owner-drawn controls.
//
// Each control window gets one widget, placed inside the window's own widget and filling it;
// the window keeps its handle, id, position and focus, the widget does the drawing and input.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/wintypes.h"

#include <string>

enum class ControlKind { push_button, list_box, edit, static_text, bitmap };

// A control reports a notification code (BN_CLICKED, LBN_*, EN_*) for its window.
using ControlNotifyHandler = void (*)(HWND control, WORD code);
// A key a dialog handles itself (virtual key code: tab, return, escape) pressed in a control.
// Returns true when the dialog used the key; the control then never sees it.
using DialogKeyHandler = bool (*)(HWND control, int virtual_key, bool shift);

void set_control_handlers(ControlNotifyHandler notify, DialogKeyHandler keys);

// Creates the widget for `control`; `style` gives its tab stop, scroll bars, default button
// and notification bits. False when the window has no widget to hold it.
bool native_control_create(HWND control, ControlKind kind, DWORD style, const char* text);
void native_control_destroy(HWND control);

// Text: a push button's or static's label, an edit field's contents, nothing for a list.
void native_control_set_text(HWND control, const char* text);
std::string native_control_text(HWND control);
void native_control_focus(HWND control);
bool native_control_has_focus(HWND control);
// Clicks the button as if pressed (it reports BN_CLICKED).
void native_control_click(HWND control);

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

// Bitmap controls: shown centred, copied (the bitmap may go afterwards).
void native_bitmap_set(HWND control, const BitmapView& bitmap);

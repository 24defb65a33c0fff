// Control views: the Qt widgets that show the window layer's control state.
// Provides: register_control_widgets, update_control_view, list_view_page_rows,
//   list_view_metrics, show_control_bitmap, finish_dialog_frame.
// Not provided: any rule of the controls; the state and its rules are platform/user's, and the
//   widgets report what the user did through platform/user/screenevents.h.
//
// A window of the classes "BUTTON", "LISTBOX", "EDIT", "STATIC" and "BorBtn" gets a Qt widget
// of its own (a push button, a list, a line edit, a label, a picture) instead of a surface.
// Each operation below does nothing for a window whose widget is not of its kind.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/user/port/controlstate.h"
#include "platform/user/port/screen.h"
#include "platform/wintypes.h"

// Registers the widget factories of the control classes (once is enough).
void register_control_widgets();

void update_control_view(HWND control, const port::ControlState& state, port::ControlUpdate update);
int list_view_page_rows(HWND control);
port::ListBoxMetrics list_view_metrics(HWND control);  // all 0 for no list
void show_control_bitmap(HWND control, const BitmapView& bitmap);

// A dialog's own window once its controls exist: it keeps the size it was made with (the
// user cannot resize it), the keys the dialog handles reach it from the dialog window itself,
// and its labels are fitted to the desktop font.
void finish_dialog_frame(HWND dialog);

// What assistive technologies see of a list box and of a dialog's own window.
// Provides: install_accessible_factory.
// Not provided: multiple selection (the lists select one row), column headers.
//
// Qt's own interface for an item view selects through the view's selection, which the list
// box leaves to the window layer: a row's action and the table's row selection would answer
// yes and select nothing. Here a list box is a list of rows whose "Toggle" action (and the
// table interface's row selection) chooses the row as a click does, notifying the dialog, and
// whose "Press" action opens it as a double click does. Its selection (atspiselection.h) selects
// the same way; a selected row cannot be deselected but by choosing another, as with the mouse.
// A dialog's window is a dialog.
#pragma once

namespace screen {

// Set (true) on the window a dialog is made in.
inline constexpr const char* dialog_window_property = "tavrin_dialog_window";

// Once, before the first window is made.
void install_accessible_factory();

}  // namespace screen

// A list box as its Qt view shows it, for tests of the layers above the Qt screen: the rows
// the view knows, their texts and where they are.
// Provides: view_rows, view_row_text, row_centre, row_centre_now.
// Not provided: the list's own state (rows, selection): LB_* messages give that.
#pragma once

#include "platform/wintypes.h"

#include <string>

namespace probe {

int view_rows(HWND list);                         // rows the view knows; -1 for no list
std::string view_row_text(HWND list, int row);    // as shown, UTF-8

// The centre of row `row` in the list's viewport, once the view knows the row (the window
// layer's messages pumped meanwhile); a point outside the viewport, with a test failure, when
// it never does.
POINT row_centre(HWND list, int row);
POINT row_centre_now(HWND list, int row);  // as the view has it now, without waiting

}  // namespace probe

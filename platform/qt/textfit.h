// Fitting a dialog's labels to the desktop font.
// Provides: fit_static_texts.
// Not provided: moving or resizing anything but labels.
//
// Templates are laid out for the old system font; the desktop's interface font is often
// wider, so a label sized in dialog units may be too narrow for its own text. A label that
// does not fit grows to the right into free space (up to the next control beside it or the
// dialog's edge) and, only if that is not enough, takes a slightly smaller size of the font,
// so the user reads the whole text instead of a cut one. Push buttons keep the dialog's font:
// the dialog's units are chosen so that each holds its text (dialogunits.h).
#pragma once

#include "platform/wintypes.h"

namespace screen {

// For every one-line static text of `dialog` that holds a text now.
void fit_static_texts(HWND dialog);

}  // namespace screen

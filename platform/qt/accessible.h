// Accessible names of a dialog's controls, for screen readers.
// Provides: name_dialog_controls.
// Not provided: names of controls added after the dialog was made; live regions.
//
// A push button or a static is named by its own text, which Qt's accessibility interface
// reads as it changes. A list or an edit field has no text of its own: it is named after its
// caption, the static text that labels it on screen, the nearest one ending above it (over
// some of its columns) or to its left (beside some of its rows); of two as near, the one
// earlier in template order. A caption to its left is joined by the others stacked in the same
// column beside it ("Delay Time " over "(Seconds)" name the field "Delay Time (Seconds)").
// Each caption is the control's buddy, which Qt reports as a labelled-by relation. A picture
// is named after the dialog's caption.
#pragma once

#include "platform/wintypes.h"

namespace screen {

// For the controls `dialog` holds now, once they have their final places.
void name_dialog_controls(HWND dialog);

}  // namespace screen

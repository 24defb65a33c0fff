// Dialog units: template coordinates scaled by the dialog font.
// Provides: DialogBaseUnits, dialog_units_to_pixels, average_char_width.
// Not provided: fonts named by a template; every dialog uses the desktop's interface font.
#pragma once

#include "platform/wintypes.h"

// A horizontal dialog unit is a quarter of the font's average character width, a vertical
// one an eighth of its height.
struct DialogBaseUnits {
    int char_width;   // pixels, at least 1
    int char_height;  // pixels, at least 1
};

// The rectangle of a template item (x, y, cx, cy in dialog units) in pixels of its parent's
// client area. Each value is scaled and rounded on its own, so two items that touch in
// dialog units touch on the screen. Sizes never come out negative.
RECT dialog_units_to_pixels(int x, int y, int cx, int cy, DialogBaseUnits units);

// The average width of the 52 ASCII letters, rounded, from the total pixel width of the text
// "A..Za..z" in the font: the width the dialog manager scales by.
int average_char_width(int width_of_letters);

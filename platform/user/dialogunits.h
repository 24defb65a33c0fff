// Dialog units: template coordinates scaled by the dialog font.
// Provides: DialogBaseUnits, dialog_units_to_pixels, average_char_width,
//   char_width_for_button.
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

// The character width a dialog is laid out with so that a push button `cx` dialog units wide
// holds a text of `text_width` pixels inside its frame, with a margin of half a character on
// each side: `char_width`, or wider. Every push button keeps the dialog's one font; the
// dialog grows instead, as a whole, when the desktop's font is wider than the template's.
int char_width_for_button(int char_width, int cx, int text_width);

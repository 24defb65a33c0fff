// The list box's integral height: a list box without LBS_NOINTEGRALHEIGHT is made as high as
// its frame, its sideways scroll bar when its style has one (WS_HSCROLL), and the most whole
// rows that fit in the height it was given, one at least; its width stays as given.
// Provides: list_integral_height, keep_integral_height.
// Not provided: a font of its own for a list (WM_SETFONT): every control has the dialog font,
//   so its rows change height only with the screen.
#pragma once

#include "platform/user/port/screen.h"
#include "platform/wintypes.h"

namespace winuser {

// The height a list of that style is given for `asked` pixels; `asked` when the screen knows
// no row height.
int list_integral_height(int asked, const port::ListBoxMetrics& metrics, bool sideways_bar);

// Brings a list box to its integral height, keeping its top-left corner and width; done as it
// is created and each time it is sized again.
void keep_integral_height(HWND control);

}  // namespace winuser

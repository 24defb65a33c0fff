// How Qt scales the screen for the desktop's text resolution (Xft.dpi, QT_FONT_DPI).
// Provides: choose_scale_rounding.
// Not provided: per-monitor choices; a policy the user set (QT_SCALE_FACTOR_ROUNDING_POLICY)
//   is left alone.
//
// Windows are laid out in whole pixels and controls draw one-pixel frames. Under a scale of
// 1.25 or 1.5 those frames fall between device pixels and parts of them vanish, so the scale
// is rounded down to a whole factor unless it is at least .75 above one (1.5 gives 1, 2 gives
// 2). Text keeps the resolution asked for either way: the dialog font is measured in it and
// the dialog's units follow the font, so the dialog grows with its text.
#pragma once

namespace screen {

// Before Qt's application object is made.
void choose_scale_rounding();

}  // namespace screen

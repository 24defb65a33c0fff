// Where a covering window shows and what covers the rest: the window lies over the primary
// monitor, and plain black windows over every part of every other monitor that the primary
// does not show, for as long as the window covers (platform/qt only). Each black window has
// the pointer hidden, and a key or a click on it reaches the covering window as if made there.
// Provides: cover_other_screens, uncover_other_screens.
// Not provided: per-monitor pictures; the pictures show on the primary monitor only.
//
// A monitor that mirrors the primary, or lies inside it, gets no cover: it shows the pictures
// too. One that overlaps it is covered only where it does not: on X11 by windows put there;
// on Wayland, where a client cannot place a window on part of an output, by a cover of the
// whole output, under the primary's window where the two overlap.
// Monitors plugged in or out, moved or resized are followed, and when the primary changes
// the covering window moves to the new one.
#pragma once

#include "platform/wintypes.h"

namespace screen {

void cover_other_screens(HWND owner);
void uncover_other_screens(HWND owner);

}  // namespace screen

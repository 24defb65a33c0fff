// Where the help window goes: beside the window it helps with, never over it.
// Provides: HelpPlacement, place_help_window.
// Not provided: several screens (the area given is the one the owner is on).
//
// The help window keeps the size it wants where the screen has room for it to the right of
// the owner, else to its left, below or above it; where no side has that much room it takes
// the side with the most and shrinks to fit there. Only a screen too small for even the
// smallest help window beside the owner makes it overlap, and then as little as it can.
#pragma once

#include "platform/wintypes.h"

namespace screen {

struct HelpPlacement {
    RECT owner;      // the owner's outer rectangle, frame included
    RECT available;  // the owner's screen, less panels and docks
    int width;       // the help window's wanted outer size
    int height;
    int min_width;   // below this the window is no longer of use
    int min_height;
};

// The help window's outer rectangle, frame included.
RECT place_help_window(const HelpPlacement& placement);

}  // namespace screen

// Black windows over every monitor but the primary one while a covering window shows there,
// so no desktop shows beside the show. Each has the pointer hidden, and a key or a click on it
// reaches the covering window as if made there.
// Provides: cover_other_screens, uncover_other_screens.
// Not provided: following monitors plugged in or out while the show runs.
#pragma once

#include "platform/wintypes.h"

namespace screen {

void cover_other_screens(HWND owner);
void uncover_other_screens(HWND owner);

}  // namespace screen

// A widget's pixels as Qt draws it, for tests of the layers above the Qt screen.
// Provides: grab.
// Not provided: what the window server shows (support/xwindows.h reads that).
#pragma once

#include "platform/qt/probe/qtpixels.h"
#include "platform/wintypes.h"

namespace probe {

QtPixels grab(HWND hwnd);  // empty for a window without a widget

}  // namespace probe

// The keyboard focus, for platform/user's own files.
// Provides: forget_focus.
// Not provided: anything a program calls; see window.h (SetFocus, GetFocus).
#pragma once

#include "platform/wintypes.h"

namespace winuser {

// The window is going: the focus leaves it (and its descendants) without messages.
void forget_focus(HWND hwnd);

}  // namespace winuser

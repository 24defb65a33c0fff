// Qt keys as the old system's virtual-key codes (platform/qt only).
// Provides: virtual_key, typed_character, VK_UNMAPPED.
// Not provided: scan codes of a real keyboard layout.
#pragma once

#include "platform/wintypes.h"

class QKeyEvent;

namespace screen {

constexpr WPARAM VK_UNMAPPED = 0xFF;  // a key the old keyboard had no code for

WPARAM virtual_key(int qt_key);
DWORD typed_character(const QKeyEvent& event);  // the byte the key types, 0 for none

}  // namespace screen

// Brushes and rectangle filling.
// Provides: CreateSolidBrush, FillRect.
// Not provided: hatched and pattern brushes, system-colour brushes (COLOR_* + 1).
#pragma once

#include "platform/wintypes.h"

// Null only when memory runs out.
HBRUSH CreateSolidBrush(COLORREF color);

// Fills the logical rectangle (right and bottom excluded), within the DC's clip. A hollow
// brush fills nothing. 0 when the DC or brush is not live.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

// Graphics objects in general: stock objects, deletion, and what an object describes.
// Provides: GetStockObject (brushes, DEFAULT_PALETTE), DeleteObject, GetObject (bitmaps:
//   BITMAP; palettes: the entry count), BITMAP.
// Not provided: pens, fonts, regions as objects; GetObject for brushes.
#pragma once

#include "platform/wintypes.h"

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int DEFAULT_PALETTE = 15;

struct BITMAP {
    LONG bmType;        // 0
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;  // bytes from one row to the next
    WORD bmPlanes;      // 1
    WORD bmBitsPixel;   // 32: device bitmaps are 0x00RRGGBB
    LPVOID bmBits;      // null: device bitmaps are reached through BitBlt (or view_bitmap)
};

// Null for an unknown index. Stock objects live for the whole run; deleting one does nothing.
HGDIOBJ GetStockObject(int index);

// Frees a bitmap, brush or palette. FALSE when the handle is no live object, is a DC (use
// DeleteDC), or is still selected into a DC: its memory stays valid until it is deselected.
BOOL DeleteObject(HGDIOBJ object);

// Copies up to `size` bytes of the object's description to `out` (null `out`: only the size
// is returned). For a bitmap: a BITMAP; for a palette: its entry count as a WORD. Returns the
// bytes copied (or needed); 0 for anything else.
int GetObject(HGDIOBJ object, int size, LPVOID out);

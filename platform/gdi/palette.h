// Logical palettes.
// Provides: PALETTEENTRY, LOGPALETTE, CreatePalette, SelectPalette, RealizePalette,
//   GetPaletteEntries.
// Not provided: palette animation, system palette queries.
//
// The screen is true-colour: a palette selects and realizes without changing any colour, and
// device bitmaps made from DIBs keep the colours of their colour tables exactly.
#pragma once

#include "platform/wintypes.h"

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];  // palNumEntries of them
};

constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// A palette of the record's entries. Null when it has none, or when the record lies in a
// global memory block too short for its entries.
HPALETTE CreatePalette(const LOGPALETTE* palette);

// Selects `palette` into `dc` (`background` has no effect on a true-colour screen) and
// returns the palette it replaces; null on failure.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background);

// Maps the selected palette onto the device: nothing to map on a true-colour screen, so 0
// entries; GDI_ERROR for a DC that is not live.
UINT RealizePalette(HDC dc);

// Copies up to `count` entries from `start`; returns how many were copied.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);

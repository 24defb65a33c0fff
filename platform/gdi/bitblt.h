// Bit-block transfers between device contexts.
// Provides: BitBlt with every ternary raster operation; the named raster operations.
// Not provided: StretchBlt, PatBlt, MaskBlt; colour conversion (all bitmaps share one format).
#pragma once

#include "platform/wintypes.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Combines the rectangle (x, y, width x height) of `dest` with the same-sized rectangle at
// (source_x, source_y) of `source` and the destination's brush, as `rop` says (its bits
// 16..23: the ternary operation). Each side is in its own DC's logical coordinates. Drawing
// stays inside the destination's clip and bitmap; where the source rectangle leaves the
// source bitmap nothing is drawn, and no pixel outside the source is read. `source` may be
// null when the operation does not use it. FALSE for a DC that is not live, or a missing
// source or brush that the operation needs. An empty rectangle succeeds, drawing nothing.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x,
            int source_y, DWORD rop);

// Text on a DC: one line at a time, in the system's interface font.
// Provides: SetTextColor, SetBkColor, SetBkMode, DrawText with DT_SINGLELINE, DT_LEFT,
//   DT_CENTER, DT_RIGHT, DT_TOP, DT_VCENTER, DT_BOTTOM, DT_NOCLIP, DT_CALCRECT.
// Not provided: fonts (SelectObject takes none; every DC draws in the one font), TextOut,
//   several lines, tabs, prefix characters (& is drawn as it is).
//
// The letters come from the screen's text raster (port/textraster.h) and are laid on the
// target with their coverage, in the DC's text colour; an opaque background first fills the
// text's box with the background colour. A DC starts with black text on an opaque white
// background, as the old system's did.
#pragma once

#include "platform/wintypes.h"

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;

// The previous colour or mode; CLR_INVALID / 0 for a handle that is not a live DC.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);

// Draws `count` characters of `text` (-1: up to its terminating zero) in `rect` (logical),
// placed by `format` and clipped to `rect` unless DT_NOCLIP; with DT_CALCRECT it draws nothing
// and sets the rectangle's right and bottom to the text's extent. Returns the text's height,
// 0 when nothing could be laid out (no live DC, no text raster).
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// Device contexts: memory DCs, selection, viewport origin and clipping.
// Provides: CreateCompatibleDC, DeleteDC, SelectObject (bitmaps into memory DCs, brushes),
//   SetViewportOrgEx, GetViewportOrgEx, IntersectClipRect, GetClipBox, set_clip_rect;
//   the region results NULLREGION, SIMPLEREGION, RGN_ERROR.
// Not provided: mapping modes other than MM_TEXT, window origins and extents, regions other
//   than one rectangle, SaveDC/RestoreDC, pens and fonts.
//
// Device coordinates = logical coordinates + the viewport origin. The clip is one rectangle
// kept in device coordinates, so moving the origin later does not move it.
#pragma once

#include "platform/wintypes.h"

constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// A memory DC for the same device as `dc` (null: the screen), drawing on a 1 x 1 bitmap
// until a bitmap is selected. Null when `dc` is not a live DC.
HDC CreateCompatibleDC(HDC dc);

// Frees a DC made by CreateCompatibleDC or create_surface_dc; whatever is selected into it
// is released (not deleted). FALSE for a handle that is not a live DC.
BOOL DeleteDC(HDC dc);

// Selects a bitmap (memory DCs only; a bitmap lives in one DC at a time) or a brush, and
// returns the object of that kind it replaces. Null on failure; palettes go through
// SelectPalette.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC dc, POINT* origin);

// Narrows the clip to the logical rectangle. Returns the kind of region left.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// The clip's bounding box in logical coordinates. Returns the kind of region.
int GetClipBox(HDC dc, RECT* box);

// Sets the clip to a rectangle in device coordinates (not narrowed by the old clip); null
// clears it to the whole surface or bitmap. Returns the kind of region.
int set_clip_rect(HDC dc, const RECT* device_rect);

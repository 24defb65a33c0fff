// Surfaces: pixel memory owned outside GDI (a window's client area) and the DCs that draw on it,
// plus a read-only view of a device bitmap's pixels for the screen layer.
// Provides: Surface, create_surface_dc, BitmapView, view_bitmap.
// Not provided: DCs for printers or metafiles.
//
// Pixels everywhere in GDI are 32 bits, 0x00RRGGBB, rows top down: the format the screen
// shows as is, so presenting a surface is a plain copy.
#pragma once

#include "platform/wintypes.h"

struct Surface {
    std::uint32_t* pixels;  // width x height pixels, `stride` pixels from one row to the next
    int width;
    int height;
    int stride;
    // Set by the owner of new pixels that are all 0 (black). From then on every pixel outside
    // `drawn` stays black: drawing grows `drawn` to the bounding box of what it wrote, and a
    // black fill writes only where something was drawn (and empties `drawn` when it covers
    // it). A screen-sized surface is then not written whole to be made black again, and a
    // screen can be shown the black part without being sent its pixels.
    bool known_black = false;
    RECT drawn{0, 0, 0, 0};  // device pixels, when known_black
};

// A DC drawing on `surface`; its clip region starts as the whole surface and its viewport
// origin at (0, 0). Use SetViewportOrgEx / IntersectClipRect to place and clip it, and
// DeleteDC when done. The surface must outlive the DC. Null when `surface` is unusable.
HDC create_surface_dc(Surface* surface);

struct BitmapView {
    const std::uint32_t* pixels;
    int width;
    int height;
    int stride;  // in pixels
};

// The pixels of a device bitmap, valid until the bitmap is deleted. False for a handle that
// is not a live bitmap.
bool view_bitmap(HBITMAP bitmap, BitmapView* view);

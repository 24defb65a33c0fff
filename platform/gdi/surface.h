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
    // Set by the owner of new pixels that are all 0 (black); drawing clears it. Filling such a
    // surface black changes nothing, so it writes nothing: a screen-sized surface is then
    // not faulted in page by page only to be made black again.
    bool all_black = false;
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

// Device bitmaps whose pixels come from a DIB as they are first read (internal to
// platform/gdi). A show draws a screen's worth of a picture that may be many times larger;
// converting only what is drawn, when it is drawn, saves the rest of the work and the memory
// it would touch. Every reader settles what it reads first, so the bitmap is always right for
// whoever looks: BitBlt settles the source rectangle it copies, and every other way in
// (drawing on the bitmap, view_bitmap, settle_bitmap) settles all of it.
#pragma once

#include "platform/gdi/dib_decode.h"
#include "platform/gdi/gdi_objects.h"

namespace gdi {

struct PendingDib {
    PendingDib(const DibFormat& format, const BYTE* dib, const BYTE* bits, std::size_t bits_size);

    std::unique_ptr<DibRows> rows;  // uncompressed bits: any span of a row
    std::unique_ptr<RleRows> rle;   // run-length encoded bits: whole rows
    const BYTE* bits;
    std::size_t bits_size;
    int width;
    // Per device row, the columns already converted: one span, [first, second).
    std::vector<std::pair<int, int>> done;
    int complete_rows = 0;
};

// Converts what is still pending of `rect` (device coordinates of the bitmap, clipped to it);
// once every pixel is converted the DIB is let go.
void settle_rect(BitmapObject& bitmap, const RECT& rect);
void settle_all(BitmapObject& bitmap);

// Copies a pending bitmap into `target` as a plain copy would: destination `rect` from the
// bitmap's pixels at `rect` moved by `offset`, both within bounds. What the bitmap has not
// converted yet goes from the DIB straight to the target and stays pending in the bitmap, so
// showing a screen of a picture many times larger never touches the bitmap's own memory.
// False, with nothing copied, when the bitmap holds no pending DIB.
bool copy_pending(BitmapObject& bitmap, const PixelTarget& target, const RECT& rect, POINT offset);

} // namespace gdi

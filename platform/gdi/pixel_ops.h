// Rectangle operations on device pixels, the inner loops of FillRect and BitBlt.
// Provides: fill_rect, raster_rect (any ternary raster operation), copy_rect.
// Not provided: clipping; callers pass rectangles already inside every bitmap involved.
#pragma once

#include "platform/gdi/gdi_objects.h"

namespace gdi {

void fill_rect(const PixelTarget& target, const RECT& rect, std::uint32_t pixel);

// Copies source pixels at (rect + offset) to `rect` of `target`; the two may be one bitmap,
// overlapping.
void copy_rect(const PixelTarget& target, const RECT& rect, const PixelTarget& source,
               POINT offset);

// Applies the ternary raster operation `rop3` (the truth table over pattern, source and
// destination bits: pattern 0xF0, source 0xCC, destination 0xAA) to `rect` of `target`.
// `source` may be null for operations that do not use it.
void raster_rect(const PixelTarget& target, const RECT& rect, const PixelTarget* source,
                 POINT offset, std::uint32_t pattern, BYTE rop3);

} // namespace gdi

// Conversion of DIB bits to device pixels (0x00RRGGBB, rows top down).
// Provides: decode_dib.
// Not provided: colour matching through a palette (the screen is true-colour), alpha.
//
// Colours are exact: table entries as they are, 8-bit channels as they are, narrower bit-field
// channels shifted up to 8 bits (5 bits abcde give abcde000), wider ones cut to their top 8
// bits. A colour index beyond the colour table is black.
#pragma once

#include "platform/gdi/dib_format.h"

enum class DibCoverage {
    complete,  // the bits described every pixel
    partial,   // the bits ran out (or an RLE stream ended early): the rest is black
};

// Decodes the bits (`bits_size` bytes at `bits`) of the DIB whose header and colour table are
// at `dib` (as checked by parse_dib_format) into `out`, `stride` pixels a row, width x height.
// Reads nothing outside the two ranges and writes every pixel of `out`.
DibCoverage decode_dib(const DibFormat& format, const BYTE* dib, const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride);

namespace gdi {

// The colour table as device pixels, 256 entries, black beyond the table.
void color_lut(const DibFormat& format, const BYTE* dib, std::uint32_t lut[256]);

// Run-length encoded bits (BI_RLE8, BI_RLE4); `out` must hold black where no run lands.
DibCoverage decode_rle(const DibFormat& format, const std::uint32_t lut[256], const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride);

} // namespace gdi

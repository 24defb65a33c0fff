// The layout of a packed DIB, read from its header and checked against the bytes it has.
// Provides: DibFormat, parse_dib_format, dib_bits_size, dib_row_pixel_bytes; the limits a DIB
//   must keep.
// Not provided: the 64-byte OS/2 2.x header, JPEG/PNG compressions, alpha masks with
//   BI_BITFIELDS in a 40-byte header (BI_ALPHABITFIELDS).
//
// Accepted: the 12-byte core header of OS/2 1.x files (16-bit width and height, rows bottom
// up, 1, 4, 8 or 24 bits, uncompressed, a full colour table of 3-byte RGBTRIPLE entries at 1,
// 4 and 8 bits), and headers of 40, 108 (V4) and 124 (V5) bytes; 1, 4, 8 bits with a colour table
// (BI_RGB; BI_RLE8 at 8 bits, BI_RLE4 at 4), 16 and 32 bits (BI_RGB or BI_BITFIELDS, the
// masks after a 40-byte header or inside a larger one), 24 bits; rows bottom up or top down
// (negative height, uncompressed only). The colour table holds biClrUsed entries when that
// is non-zero, else 2, 16 or 256 at 1, 4 or 8 bits, else none.
#pragma once

#include "platform/refusal.h"
#include "platform/wintypes.h"

struct DibFormat {
    int width = 0;
    int height = 0;  // rows, always positive
    bool top_down = false;
    int bit_count = 0;
    DWORD compression = 0;
    DWORD masks[3] = {};           // red, green, blue for 16 and 32 bits
    std::size_t header_size = 0;   // biSize
    std::size_t table_offset = 0;  // the colour table: after the header and any masks
    unsigned color_count = 0;
    std::size_t entry_size = 4;    // bytes of one colour-table entry: RGBQUAD, or the core header's RGBTRIPLE
    std::size_t bits_offset = 0;   // the bits of the packed DIB, right after the colour table
    std::size_t row_bytes = 0;     // one uncompressed row, whole 4-byte words; 0 when compressed
};

// Device bitmaps of more than 256 MiB are never made, and dimensions must fit the 16-bit
// sizes the image model keeps.
constexpr std::size_t max_dib_pixels = (std::size_t{256} << 20) / 4;
constexpr int max_dib_dimension = 0xFFFF;
constexpr unsigned max_dib_colors = 256;

// Reads the header at `dib` and checks that it, its masks and its colour table lie within
// `size` bytes; else the reason for refusing it.
Result<DibFormat> parse_dib_format(const BYTE* dib, std::size_t size);

// Bytes of bits an uncompressed DIB needs (row_bytes x height); 0 when compressed.
std::size_t dib_bits_size(const DibFormat& format);

// Bytes of one row's pixels, without the padding to a whole word: an uncompressed row whose
// padding is missing still has all its pixels.
std::size_t dib_row_pixel_bytes(const DibFormat& format);

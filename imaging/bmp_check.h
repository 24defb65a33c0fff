// The checks a BMP file passes before it is loaded, and where its parts lie.
// Provides: BmpPlan, plan_bmp_load, bmp_prefix_size, max_compressed_bits.
//
// Refused (BMPImage::read returns 0): no "BM"; nothing after the file header; an info header
// other than 40, 108 or 124 bytes (the 12-byte OS/2 form included) or one cut short; a size,
// depth or compression dib_format.h does not accept; a colour table of more than 256 entries
// or one that runs past the file; bits said to start inside the colour table or past the end
// of the file; uncompressed bits shorter than the picture; a device bitmap over 256 MiB. Loaded and drawn as far as they go: compressed bits that end early or
// run past an edge (what they leave is black), colour indexes beyond the table (black).
// Bits that start after a gap (bfOffBits past the colour table) are loaded without the gap,
// so the DIB block is always a packed DIB. The block holds what the header asks for: the
// header, masks and colour table, then the picture's rows (compressed bits: what the file
// holds, at most max_compressed_bits); whatever follows in the file is not read.
#pragma once

#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_format.h"

struct BmpPlan {
    DibFormat format;
    std::size_t block_size = 0;        // the packed DIB: header, masks, colour table, bits
    std::size_t bits_file_offset = 0;  // where the bits start in the file
    std::size_t bits_size = 0;         // bytes of bits read into the block
};

// The most bytes of the DIB part the checks look at: the largest header, masks and table.
constexpr std::size_t bmp_prefix_size = sizeof(BITMAPV5HEADER) + 12 + 4 * max_dib_colors;

// The most compressed bits the picture's size can use.
std::size_t max_compressed_bits(const DibFormat& format);

// `prefix` holds the first `prefix_size` bytes of the DIB part (all of it when shorter than
// bmp_prefix_size), which is `dib_part_size` bytes long (the file's length minus 14). The
// plan when the file may be loaded, else the reason it is refused.
Result<BmpPlan> plan_bmp_load(const BITMAPFILEHEADER& header, const BYTE* prefix,
                              std::size_t prefix_size, long long dib_part_size);

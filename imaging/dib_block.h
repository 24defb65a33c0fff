// Reading the fields of a DIB block the image model needs, safely for any block it holds.
// The block is a locked global memory block; its size comes from the block itself.
#pragma once

#include "platform/gdi/dib_format.h"
#include "platform/wintypes.h"

// The low 16 bits of biWidth.
unsigned dib_width(const void* dib);
// The number of rows: the low 16 bits of |biHeight| (a top-down DIB stores it negated).
unsigned dib_height(const void* dib);
// biClrUsed cut to 16 bits when non-zero, else 2, 16 or 256 at 1, 4 or 8 bits, else 0.
unsigned dib_numcolors(const void* dib);
// One uncompressed row in bytes when it fits 16 bits; 0 when compressed or unreadable.
unsigned short dib_bytes_per_line(const void* dib);

// The block's size and layout; false when the block is not a DIB this model can use.
bool dib_block_format(const void* dib, std::size_t* size, DibFormat* format);

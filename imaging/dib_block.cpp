/*
 * Answers questions about a DIB from its address alone, looking the block up again on each call
 * and accepting only an address that is the block's start. Width, height and colour count come
 * from the raw header fields, unvalidated; the row size goes through dib_block_format, which needs
 * the header to parse.
 */
#include "imaging/dib_block.h"

#include "platform/gdi/bmpformat.h"
#include "platform/kernel/globalmem.h"

#include <cstring>

namespace {

// The info header's first 40 bytes; a block too short for them reads as zeros.
BITMAPINFOHEADER header_of(const void* dib)
{
    BITMAPINFOHEADER header{};
    const BYTE* start = nullptr;
    std::size_t size = 0;
    if (find_global_block(dib, &start, &size) && start == dib && size >= sizeof header)
        std::memcpy(&header, dib, sizeof header);
    return header;
}

} // namespace

unsigned dib_width(const void* dib) { return static_cast<WORD>(header_of(dib).biWidth); }

unsigned dib_height(const void* dib)
{
    // Widened first, since negating the lowest 32-bit value would overflow. A height of -480 gives
    // 480; 65536 is cut to 0.
    const long long height = header_of(dib).biHeight;
    return static_cast<WORD>(height < 0 ? -height : height);
}

unsigned dib_numcolors(const void* dib)
{
    const BITMAPINFOHEADER header = header_of(dib);
    if (header.biClrUsed != 0)
        return static_cast<WORD>(header.biClrUsed);
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

unsigned short dib_bytes_per_line(const void* dib)
{
    std::size_t size = 0;
    // Tested before the cast: a 65540-byte row would otherwise come back as 4.
    DibFormat format;
    if (!dib_block_format(dib, &size, &format) || format.row_bytes > 0xFFFF)
        return 0;
    return static_cast<unsigned short>(format.row_bytes);
}

bool dib_block_format(const void* dib, std::size_t* size, DibFormat* format)
{
    const BYTE* start = nullptr;
    if (!find_global_block(dib, &start, size) || start != dib)
        return false;
    return parse_dib_format(start, *size, format) == nullptr;
}

// Device bitmaps and their making from DIBs.
// Provides: CreateCompatibleBitmap, CreateDIBitmap (CBM_INIT, DIB_RGB_COLORS),
//   create_dib_bitmap (the bounded form, with a reason for refusals), create_dib_bitmap_of
//   (from a header parsed before, converted at once or as drawn), settle_bitmap.
// Not provided: DIB_PAL_COLORS, monochrome device bitmaps, GetDIBits/SetDIBits.
//
// Device bitmaps are 32 bits a pixel (0x00RRGGBB), rows top down, at most 256 MiB; the
// DIB forms read are those dib_format.h lists.
#pragma once

#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_format.h"
#include "platform/wintypes.h"

constexpr DWORD CBM_INIT = 0x04;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

// A black bitmap of width x height for the device of `dc` (null: the screen). Null when a
// size is not positive, the bitmap would exceed 256 MiB, `dc` is not a live DC, or memory
// runs out.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// A device bitmap of the header's size; with CBM_INIT its pixels are converted from `bits`
// with the colour table of `info` (`usage` must be DIB_RGB_COLORS). Nothing is read that
// lies outside a known size: `bits` must lie in a global memory block and are read to that
// block's end at most (bits anywhere else are refused: no header can say how long they are);
// `info` is read to the end of its global block, or, elsewhere, as far as its header and
// colour table reach. Bits that run out leave the rest black. Null on any refusal.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);

// The bounded form: the packed header and colour table in `dib` (`dib_size` bytes) and the
// bits in `bits` (`bits_size` bytes); the bitmap, or why not.
Result<HBITMAP> create_dib_bitmap(HDC dc, const BYTE* dib, std::size_t dib_size,
                                  const BYTE* bits, std::size_t bits_size);

// The same for a DIB whose header parse_dib_format has already read as `format` (against the
// bytes at `dib`): nothing is parsed again. With Conversion::when_drawn, pixels
// are converted as they are first read (the part BitBlt copies, or all of it for any other
// use); the DIB's bytes must then stay as they are until the bitmap is deleted or
// settle_bitmap has been called. Null when `dc` is not a live DC or memory runs out.
enum class Conversion { now, when_drawn };
HBITMAP create_dib_bitmap_of(HDC dc, const DibFormat& format, const BYTE* dib, const BYTE* bits,
                             std::size_t bits_size, Conversion when = Conversion::now);

// Converts every pixel of `bitmap` still waiting for its DIB, which may then go.
void settle_bitmap(HBITMAP bitmap);

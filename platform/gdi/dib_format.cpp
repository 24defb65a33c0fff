/*
 * Turns the header of a packed DIB into a DibFormat, or a Refusal at the first rule it breaks. The
 * leading size field picks the path: 12 goes to parse_core_header, while 40, 108 and 124 are read
 * in parse_dib_format. Both check dimensions and depth before working out offsets, and check that
 * the colour table fits before returning. The two size helpers then work from the finished format
 * alone.
 */
#include "platform/gdi/dib_format.h"

#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_bytes.h"

namespace {

using gdi::load16;
using gdi::load32;
using Kind = Refusal::Kind;

// Ties the depth to the compression, so later code can rely on the pair: RLE4, for example, passes
// only with 4 bits a pixel.
Result<void> check_depth(const DibFormat& f)
{
    const auto unless = [](bool fits, const char* why) {
        return fits ? Result<void>() : Refusal(Kind::unsupported, why);
    };
    switch (f.compression) {
    case BI_RGB:
        return unless(f.bit_count == 1 || f.bit_count == 4 || f.bit_count == 8 || f.bit_count == 16
                          || f.bit_count == 24 || f.bit_count == 32,
                      "bit count not 1, 4, 8, 16, 24 or 32");
    case BI_RLE8: return unless(f.bit_count == 8, "RLE8 needs 8 bits a pixel");
    case BI_RLE4: return unless(f.bit_count == 4, "RLE4 needs 4 bits a pixel");
    case BI_BITFIELDS:
        return unless(f.bit_count == 16 || f.bit_count == 32, "bit fields need 16 or 32 bits");
    default: return unless(false, "compression not RGB, RLE8, RLE4 or bit fields");
    }
}

// Leaves the masks at zero for depths other than 16 and 32.
void default_masks(DibFormat& f)
{
    if (f.bit_count == 16) {  // 5-5-5
        f.masks[0] = 0x7C00;
        f.masks[1] = 0x03E0;
        f.masks[2] = 0x001F;
    } else if (f.bit_count == 32) {
        f.masks[0] = 0xFF0000;
        f.masks[1] = 0x00FF00;
        f.masks[2] = 0x0000FF;
    }
}

// The OS/2 1.x form: no compression, no colour count, a full table of 3-byte entries.
Result<DibFormat> parse_core_header(const BYTE* dib, std::size_t size)
{
    DibFormat f;
    f.header_size = sizeof(BITMAPCOREHEADER);
    if (size < f.header_size)
        return Refusal(Kind::cut_short, "header cut short");
    f.width = load16(dib + 4);
    f.height = load16(dib + 6);
    f.bit_count = load16(dib + 10);
    f.compression = BI_RGB;
    if (f.width == 0)
        return Refusal(Kind::unsupported, "width not between 1 and 65535");
    if (f.height == 0)
        return Refusal(Kind::unsupported, "height not between 1 and 65535 rows");
    if (f.bit_count != 1 && f.bit_count != 4 && f.bit_count != 8 && f.bit_count != 24)
        return Refusal(Kind::unsupported, "core header bit count not 1, 4, 8 or 24");
    // Both sides are at most 65535 here, so the product stays below 2^32 and cannot wrap.
    if (std::size_t(f.width) * std::size_t(f.height) > max_dib_pixels)
        return Refusal(Kind::too_large, "device bitmap larger than 256 MiB");
    f.table_offset = f.header_size;
    f.entry_size = sizeof(RGBTRIPLE);
    // At 4 bits this gives 16 entries of 3 bytes, so the bits start at 12 + 48 = 60.
    f.color_count = f.bit_count <= 8 ? 1u << f.bit_count : 0;
    f.bits_offset = f.table_offset + f.entry_size * f.color_count;
    if (size < f.bits_offset)
        return Refusal(Kind::cut_short, "colour table cut short");
    // Rounds the row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
    // 4 words, or 16 bytes.
    f.row_bytes = (std::size_t(f.width) * f.bit_count + 31) / 32 * 4;
    return f;
}

} // namespace

Result<DibFormat> parse_dib_format(const BYTE* dib, std::size_t size)
{
    if (size < 4)
        return Refusal(Kind::cut_short, "no room for the header size");
    // Decided before other fields are read, because the core header keeps 16-bit dimensions at
    // offsets 4 and 6 where the larger headers have 32-bit ones.
    if (load32(dib) == sizeof(BITMAPCOREHEADER))
        return parse_core_header(dib, size);
    DibFormat f;
    f.header_size = load32(dib);
    if (f.header_size != sizeof(BITMAPINFOHEADER) && f.header_size != sizeof(BITMAPV4HEADER)
        && f.header_size != sizeof(BITMAPV5HEADER))
        return Refusal(Kind::unsupported, "header size not 12, 40, 108 or 124");
    if (size < f.header_size)
        return Refusal(Kind::cut_short, "header cut short");
    const LONG width = static_cast<LONG>(load32(dib + 4));
    const LONG height = static_cast<LONG>(load32(dib + 8));
    f.bit_count = load16(dib + 14);
    f.compression = load32(dib + 16);
    const DWORD colors_used = load32(dib + 32);
    if (width <= 0 || width > max_dib_dimension)
        return Refusal(Kind::unsupported, "width not between 1 and 65535");
    // The lower bound also keeps the negation below from overflowing on the most negative LONG.
    if (height == 0 || height < -max_dib_dimension || height > max_dib_dimension)
        return Refusal(Kind::unsupported, "height not between 1 and 65535 rows");
    f.width = width;
    f.height = height < 0 ? -height : height;
    f.top_down = height < 0;
    if (Result<void> depth = check_depth(f); !depth.ok())
        return depth.refusal();
    if (f.top_down && (f.compression == BI_RLE8 || f.compression == BI_RLE4))
        return Refusal(Kind::unsupported, "compressed DIBs are stored bottom up");
    if (std::size_t(f.width) * std::size_t(f.height) > max_dib_pixels)
        return Refusal(Kind::too_large, "device bitmap larger than 256 MiB");
    // Limits the table to 1024 bytes before its size enters the offset sum.
    if (colors_used > max_dib_colors)
        return Refusal(Kind::colour_table, "colour table larger than 256 entries");

    f.table_offset = f.header_size;
    // Set first so that explicit bit fields can overwrite them.
    default_masks(f);
    if (f.compression == BI_BITFIELDS) {
        // A 40-byte header is followed by the three masks; larger headers hold them.
        const std::size_t at = sizeof(BITMAPINFOHEADER);
        // The masks start at offset 40 in every accepted header. After a 40-byte header they push
        // the colour table to 52; in larger ones they lie inside the header, so the table does not
        // move.
        if (f.header_size == sizeof(BITMAPINFOHEADER))
            f.table_offset += 12;
        if (size < at + 12)
            return Refusal(Kind::cut_short, "bit masks cut short");
        for (int i = 0; i < 3; ++i)
            f.masks[i] = load32(dib + at + 4 * i);
    }
    // A stated count is kept even at 16, 24 or 32 bits, where pixels need no table, so that
    // bits_offset skips those entries.
    f.color_count = colors_used != 0 ? colors_used : f.bit_count <= 8 ? 1u << f.bit_count : 0;
    f.bits_offset = f.table_offset + 4 * std::size_t{f.color_count};
    if (size < f.bits_offset)
        return Refusal(Kind::cut_short, "colour table cut short");
    if (f.compression == BI_RGB || f.compression == BI_BITFIELDS)
        f.row_bytes = (std::size_t(f.width) * f.bit_count + 31) / 32 * 4;
    return f;
}

std::size_t dib_bits_size(const DibFormat& format) { return format.row_bytes * format.height; }

// Rounds up to whole bytes only: 10 pixels of 1 bit take 2 bytes here, against 4 in row_bytes.
std::size_t dib_row_pixel_bytes(const DibFormat& format)
{
    return (std::size_t(format.width) * format.bit_count + 7) / 8;
}

#include "platform/gdi/dib_decode.h"

#include "platform/gdi/bmpformat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace gdi {

void color_lut(const DibFormat& format, const BYTE* dib, std::uint32_t lut[256])
{
    std::fill_n(lut, 256, 0u);
    const BYTE* entry = dib + format.table_offset;
    const unsigned count = std::min(format.color_count, 256u);
    for (unsigned i = 0; i < count; ++i, entry += 4)  // RGBQUAD: blue, green, red, reserved
        lut[i] = (std::uint32_t{entry[2]} << 16) | (std::uint32_t{entry[1]} << 8) | entry[0];
}

} // namespace gdi

namespace {

using gdi::color_lut;

// One bit-field channel: where it sits and how wide it is (its lowest run of set bits).
struct Channel {
    int shift = 0;
    int bits = 0;
};

Channel channel_of(DWORD mask)
{
    if (mask == 0)
        return {};
    const int shift = std::countr_zero(mask);
    return {shift, std::countr_one(mask >> shift)};
}

// Brings an n-bit channel value to 8 bits: its top bits, or its bits shifted up with zeros
// below (5 bits abcde give abcde000), as other BMP readers (Qt's among them) do.
std::uint32_t widen(std::uint32_t value, int bits)
{
    if (bits == 0)
        return 0;
    if (bits >= 8)
        return (value >> (bits - 8)) & 0xFF;
    return (value << (8 - bits)) & 0xFF;
}

std::uint32_t field_pixel(DWORD value, const Channel (&channels)[3])
{
    std::uint32_t pixel = 0;
    for (const Channel& c : channels) {
        const std::uint32_t raw = c.bits >= 32 ? value : (value >> c.shift) & ((1u << c.bits) - 1);
        pixel = (pixel << 8) | widen(raw, c.bits);
    }
    return pixel;
}

// Row converters: `in` holds the row's bytes, `out` gets `width` pixels.
// Each is one tight loop per depth; splitting further costs speed.
void row_indexed(const BYTE* in, std::uint32_t* out, int width, int bits, const std::uint32_t* lut)
{
    const int per_byte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    int x = 0;
    for (; x + per_byte <= width; ++in)
        for (int k = per_byte - 1; k >= 0; --k)
            out[x++] = lut[(*in >> (k * bits)) & mask];
    for (int k = per_byte - 1; x < width; --k)
        out[x++] = lut[(*in >> (k * bits)) & mask];
}

void row_8(const BYTE* in, std::uint32_t* out, int width, const std::uint32_t* lut)
{
    for (int x = 0; x < width; ++x)
        out[x] = lut[in[x]];
}

void row_24(const BYTE* in, std::uint32_t* out, int width)
{
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
}

void row_16(const BYTE* in, std::uint32_t* out, int width, const std::uint32_t* lut16)
{
    for (int x = 0; x < width; ++x, in += 2)
        out[x] = lut16[in[0] | (in[1] << 8)];
}

void row_32(const BYTE* in, std::uint32_t* out, int width, const Channel (&channels)[3],
            bool plain)
{
    if (plain) {
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
        return;
    }
    for (int x = 0; x < width; ++x, in += 4) {
        DWORD value;
        std::memcpy(&value, in, 4);
        out[x] = field_pixel(value, channels);
    }
}

} // namespace

DibCoverage decode_dib(const DibFormat& f, const BYTE* dib, const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride)
{
    std::uint32_t lut[256];
    color_lut(f, dib, lut);
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
        for (int y = 0; y < f.height; ++y)
            std::fill_n(out + y * stride, f.width, 0u);
        return gdi::decode_rle(f, lut, bits, bits_size, out, stride);
    }
    const Channel channels[3] = {channel_of(f.masks[0]), channel_of(f.masks[1]),
                                 channel_of(f.masks[2])};
    const bool plain32 = f.masks[0] == 0xFF0000 && f.masks[1] == 0xFF00 && f.masks[2] == 0xFF;
    std::vector<std::uint32_t> lut16;
    if (f.bit_count == 16) {
        lut16.resize(65536);
        for (std::uint32_t v = 0; v < 65536; ++v)
            lut16[v] = field_pixel(v, channels);
    }
    // A row is usable when its pixel bytes are all there; the padding may be missing.
    const std::size_t pixel_bytes = (std::size_t(f.width) * f.bit_count + 7) / 8;
    DibCoverage coverage = DibCoverage::complete;
    for (int y = 0; y < f.height; ++y) {
        const std::size_t source_row = f.top_down ? y : f.height - 1 - y;
        std::uint32_t* line = out + y * stride;
        const std::size_t at = source_row * f.row_bytes;
        if (at > bits_size || bits_size - at < pixel_bytes) {
            std::fill_n(line, f.width, 0u);
            coverage = DibCoverage::partial;
            continue;
        }
        const BYTE* in = bits + at;
        switch (f.bit_count) {
        case 1:
        case 4: row_indexed(in, line, f.width, f.bit_count, lut); break;
        case 8: row_8(in, line, f.width, lut); break;
        case 16: row_16(in, line, f.width, lut16.data()); break;
        case 24: row_24(in, line, f.width); break;
        default: row_32(in, line, f.width, channels, plain32); break;
        }
    }
    return coverage;
}

#include "platform/gdi/dib_decode.h"

#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_bytes.h"

#include <algorithm>
#include <bit>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gdi {

void color_lut(const DibFormat& format, const BYTE* dib, std::uint32_t lut[256])
{
    std::fill_n(lut, 256, 0u);
    const BYTE* entry = dib + format.table_offset;
    const unsigned count = std::min(format.color_count, 256u);
    for (unsigned i = 0; i < count; ++i, entry += format.entry_size)  // blue, green, red (, reserved)
        lut[i] = (std::uint32_t{entry[2]} << 16) | (std::uint32_t{entry[1]} << 8) | entry[0];
}

} // namespace gdi

namespace {

using gdi::color_lut;
using gdi::load32;

using gdi::Channel;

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

// Writes `width` pixels: pixel(i) gives the i-th, group(i) the four from i on. The device
// bitmap is far larger than any cache, so aligned groups of four go out as streaming stores:
// no read for ownership of lines about to be overwritten, which halves the memory traffic.
template <class Pixel, class Group>
inline void write_row(std::uint32_t* out, int width, Pixel pixel, Group group)
{
    int x = 0;
#ifdef __SSE2__
    for (; x < width && (reinterpret_cast<std::uintptr_t>(out + x) & 15) != 0; ++x)
        out[x] = pixel(x);
    for (; x + 4 <= width; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), group(x));
#else
    (void)group;
#endif
    for (; x < width; ++x)
        out[x] = pixel(x);
}

#ifdef __SSE2__
using Group = __m128i;
inline Group group_of(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    return _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b), static_cast<int>(a));
}
#else
struct Group {};
inline Group group_of(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) { return {}; }
#endif

template <class Pixel>
inline void write_row(std::uint32_t* out, int width, Pixel pixel)
{
    write_row(out, width, pixel, [&](int x) { return group_of(pixel(x), pixel(x + 1), pixel(x + 2), pixel(x + 3)); });
}

void row_24(const BYTE* in, std::uint32_t* out, int width)
{
    const auto pixel = [=](int x) {
        const BYTE* p = in + 3 * x;
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    };
    // Four pixels are three little-endian words: BGRB GRBG RBGR.
    write_row(out, width, pixel, [=](int x) {
        const BYTE* p = in + 3 * x;
        const std::uint32_t w0 = load32(p), w1 = load32(p + 4), w2 = load32(p + 8);
        return group_of(w0 & 0xFFFFFF, ((w0 >> 24) | (w1 << 8)) & 0xFFFFFF,
                        ((w1 >> 16) | (w2 << 16)) & 0xFFFFFF, w2 >> 8);
    });
}

void row_8(const BYTE* in, std::uint32_t* out, int width, const std::uint32_t* lut)
{
    write_row(out, width, [=](int x) { return lut[in[x]]; }, [=](int x) {
        const std::uint32_t four = load32(in + x);
        return group_of(lut[four & 0xFF], lut[(four >> 8) & 0xFF], lut[(four >> 16) & 0xFF], lut[four >> 24]);
    });
}

} // namespace

// Indexes of 1 or 4 bits, the first pixel in the high bits of each byte. Groups of four that
// start on a nibble (1 bit) or a byte pair (4 bits) come from tables of ready pixels.
struct gdi::PackedTables {
    std::uint32_t one[16][4];    // 1 bit: a nibble's four pixels
    std::uint32_t four[256][2];  // 4 bits: a byte's two pixels
};

namespace {

using gdi::PackedTables;

void packed_tables(const std::uint32_t* lut, PackedTables* t)
{
    for (int n = 0; n < 16; ++n)
        for (int k = 0; k < 4; ++k)
            t->one[n][k] = lut[(n >> (3 - k)) & 1];
    for (int b = 0; b < 256; ++b) {
        t->four[b][0] = lut[b >> 4];
        t->four[b][1] = lut[b & 0xF];
    }
}

void row_packed(const BYTE* in, std::uint32_t* out, int width, int bits, const std::uint32_t* lut,
                const PackedTables& t)
{
    const int per_byte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    const auto pixel = [=](int x) {
        return lut[(in[x / per_byte] >> ((per_byte - 1 - x % per_byte) * bits)) & mask];
    };
    write_row(out, width, pixel, [&](int x) {
        if (x % 4 != 0)
            return group_of(pixel(x), pixel(x + 1), pixel(x + 2), pixel(x + 3));
        if (bits == 1) {
            const std::uint32_t* p = t.one[(in[x >> 3] >> ((x & 4) ? 0 : 4)) & 0xF];
            return group_of(p[0], p[1], p[2], p[3]);
        }
        const std::uint32_t* a = t.four[in[x >> 1]];
        const std::uint32_t* b = t.four[in[(x >> 1) + 1]];
        return group_of(a[0], a[1], b[0], b[1]);
    });
}

struct RowTables {
    const std::uint32_t* lut;
    const std::uint32_t* lut16;
    const PackedTables* packed;
    Channel channels[3];
    bool plain32;
};

// One row of any uncompressed depth; the switch sits outside each depth's pixel loop.
void convert_row(const DibFormat& f, const BYTE* in, std::uint32_t* out, int width,
                 const RowTables& tables)
{
    const std::uint32_t* lut = tables.lut;
    const std::uint32_t* lut16 = tables.lut16;
    const auto& channels = tables.channels;
    switch (f.bit_count) {
    case 1:
    case 4: row_packed(in, out, width, f.bit_count, lut, *tables.packed); break;
    case 8: row_8(in, out, width, lut); break;
    case 16:
        write_row(out, width, [=](int x) { return lut16[in[2 * x] | (in[2 * x + 1] << 8)]; });
        break;
    case 24: row_24(in, out, width); break;
    default:
        if (tables.plain32) {
            write_row(out, width, [=](int x) { return load32(in + 4 * x) & 0xFFFFFF; });
            break;
        }
        write_row(out, width, [&](int x) { return field_pixel(load32(in + 4 * x), channels); });
        break;
    }
}

} // namespace

namespace gdi {

DibRows::DibRows(const DibFormat& format, const BYTE* dib) : m_format(format)
{
    color_lut(format, dib, m_lut);
    for (int i = 0; i < 3; ++i)
        m_channels[i] = channel_of(format.masks[i]);
    if (format.bit_count == 16) {
        m_lut16.resize(65536);
        for (std::uint32_t v = 0; v < 65536; ++v)
            m_lut16[v] = field_pixel(v, m_channels);
    }
    if (format.bit_count < 8) {
        m_packed = std::make_unique<PackedTables>();
        packed_tables(m_lut, m_packed.get());
    }
}

DibRows::~DibRows() = default;

bool DibRows::convert(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                      std::uint32_t* line) const
{
    x0 &= ~7;  // a whole byte of bits at every depth
    return convert_aligned(y, x0, x1, bits, bits_size, line + x0);
}

bool DibRows::convert_span(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                           std::uint32_t* out) const
{
    const int aligned = x0 & ~7;
    if (aligned == x0 || m_format.bit_count >= 8)  // every pixel starts on a byte
        return convert_aligned(y, x0, x1, bits, bits_size, out);
    // 1 and 4 bits: the byte-aligned group that x0 falls in goes through a group of its own
    std::uint32_t group[8];
    const int group_end = std::min(aligned + 8, x1);
    const bool whole = convert_aligned(y, aligned, group_end, bits, bits_size, group);
    std::copy(group + (x0 - aligned), group + (group_end - aligned), out);
    if (group_end == x1)
        return whole;
    return convert_aligned(y, group_end, x1, bits, bits_size, out + (group_end - x0)) && whole;
}

bool DibRows::convert_aligned(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                              std::uint32_t* out) const
{
    const DibFormat& f = m_format;
    // A row is usable when its pixel bytes are all there; the padding may be missing.
    const std::size_t source_row = f.top_down ? y : f.height - 1 - y;
    const std::size_t at = source_row * f.row_bytes;
    if (at > bits_size || bits_size - at < dib_row_pixel_bytes(f)) {
        std::fill(out, out + (x1 - x0), 0u);
        return false;
    }
    const RowTables tables{m_lut, m_lut16.data(), m_packed.get(),
                           {m_channels[0], m_channels[1], m_channels[2]},
                           f.masks[0] == 0xFF0000 && f.masks[1] == 0xFF00 && f.masks[2] == 0xFF};
    convert_row(f, bits + at + std::size_t(x0) * f.bit_count / 8, out, x1 - x0, tables);
    return true;
}

void finish_pixel_writes()
{
#ifdef __SSE2__
    _mm_sfence();  // the streaming stores are seen before the bitmap is used
#endif
}

} // namespace gdi

DibCoverage decode_dib(const DibFormat& f, const BYTE* dib, const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride)
{
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
        std::uint32_t lut[256];
        color_lut(f, dib, lut);
        for (int y = 0; y < f.height; ++y)
            std::fill_n(out + y * stride, f.width, 0u);
        return gdi::decode_rle(f, lut, bits, bits_size, out, stride);
    }
    const gdi::DibRows rows(f, dib);
    DibCoverage coverage = DibCoverage::complete;
    for (int y = 0; y < f.height; ++y)
        if (!rows.convert(y, 0, f.width, bits, bits_size, out + y * stride))
            coverage = DibCoverage::partial;
    gdi::finish_pixel_writes();
    return coverage;
}

// Run-length decoding of BI_RLE8 and BI_RLE4 bits.
//
// A stream is pairs of bytes: a count above zero and a value is a run; a zero and 0 ends the
// line, 0 and 1 ends the bitmap, 0 and 2 is followed by a right and up delta, 0 and n >= 3
// starts an absolute run of n pixels padded to a 16-bit boundary. Rows go bottom up. Pixels
// that no run reaches stay black; runs past the right edge are cut there; a delta or line end
// past the top row ends the picture; a stream that runs out is drawn as far as it goes.
#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_decode.h"

#include <algorithm>

namespace gdi {

namespace {

class RleWriter {
public:
    RleWriter(const DibFormat& f, const std::uint32_t* lut, std::uint32_t* out, std::size_t stride)
        : m_width(f.width), m_height(f.height), m_lut(lut), m_out(out), m_stride(stride)
    {
    }

    bool inside() const { return m_y < m_height; }
    // An encoded run: `count` pixels alternating between two indexes (the same one at 8 bits).
    void run(unsigned count, unsigned first, unsigned second)
    {
        const long room = m_x < m_width ? m_width - m_x : 0;
        const long drawn = count < room ? static_cast<long>(count) : room;
        std::uint32_t* row = m_out + (m_height - 1 - m_y) * m_stride + m_x;
        if (first == second) {
            std::fill_n(row, drawn, m_lut[first]);
        } else {
            for (long i = 0; i < drawn; ++i)
                row[i] = m_lut[i % 2 == 0 ? first : second];
        }
        m_x += count;
    }
    void put(unsigned index)
    {
        if (m_x < m_width)
            m_out[(m_height - 1 - m_y) * m_stride + m_x] = m_lut[index];
        ++m_x;
    }
    void end_line()
    {
        m_x = 0;
        ++m_y;
    }
    void move(unsigned right, unsigned up)
    {
        m_x += right;
        m_y += up;
    }

private:
    long m_x = 0;
    long m_y = 0;
    long m_width;
    long m_height;
    const std::uint32_t* m_lut;
    std::uint32_t* m_out;
    std::size_t m_stride;
};

// The pixel at position i of a run of 4-bit values packed two to a byte, high nibble first.
unsigned nibble(BYTE value, std::size_t i) { return i % 2 == 0 ? value >> 4 : value & 0xF; }

} // namespace

// One loop over the escapes of both forms: they differ only in how a byte holds pixels.
DibCoverage decode_rle(const DibFormat& f, const std::uint32_t lut[256], const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride)
{
    const bool four = f.compression == BI_RLE4;
    RleWriter writer(f, lut, out, stride);
    std::size_t pos = 0;
    while (writer.inside()) {
        if (bits_size - pos < 2)
            return DibCoverage::partial;
        const BYTE count = bits[pos];
        const BYTE value = bits[pos + 1];
        pos += 2;
        if (count > 0) {  // encoded run: `count` pixels of one value (two alternating at 4 bits)
            writer.run(count, four ? nibble(value, 0) : value, four ? nibble(value, 1) : value);
            continue;
        }
        if (value == 0) {  // RLE escape: end of line
            writer.end_line();
        } else if (value == 1) {  // RLE escape: end of bitmap
            return DibCoverage::complete;
        } else if (value == 2) {  // RLE escape: delta
            if (bits_size - pos < 2)
                return DibCoverage::partial;
            writer.move(bits[pos], bits[pos + 1]);
            pos += 2;
        } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            const std::size_t available = bits_size - pos;
            for (std::size_t i = 0; i < value; ++i) {
                const std::size_t at = four ? i / 2 : i;
                if (at >= available)
                    return DibCoverage::partial;
                writer.put(four ? nibble(bits[pos + at], i) : bits[pos + at]);
            }
            if (available < padded)
                return DibCoverage::partial;
            pos += padded;
        }
    }
    return DibCoverage::complete;
}

} // namespace gdi

// Run-length decoding of BI_RLE8 and BI_RLE4 bits.
//
// A stream is pairs of bytes: a count above zero and a value is a run; a zero and 0 ends the
// line, 0 and 1 ends the bitmap, 0 and 2 is followed by a right and up delta, 0 and n >= 3
// starts an absolute run of n pixels padded to a 16-bit boundary. Rows go bottom up. Pixels
// that no run reaches stay black; runs past the right edge are cut there; a delta or line end
// past the top row ends the picture; a stream that runs out is drawn as far as it goes.
//
// The decoder only ever moves up, so each row is written between the moment the stream first
// reaches it and the moment it leaves it. Where the stream stands at that moment (its offset
// and the column) is all a row needs to be decoded by itself: RleRows finds those places with
// a pass that writes nothing, and decodes the rows that are asked for.
#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_decode.h"

#include <algorithm>

namespace gdi {

namespace {

// The pixel at position i of a run of 4-bit values packed two to a byte, high nibble first.
unsigned nibble(BYTE value, std::size_t i) { return i % 2 == 0 ? value >> 4 : value & 0xF; }

enum class Stop { left_rows, ended, ran_out };

// Walks the stream from `at` while `sink.wants(at.y)`, handing it the pixels. The sink sees
// runs and single pixels with the column they start at, and decides what to keep.
template <class Sink>
Stop walk(bool four, const BYTE* bits, std::size_t bits_size, RlePosition& at, Sink& sink)
{
    while (sink.wants(at.y)) {
        if (bits_size - at.pos < 2)
            return Stop::ran_out;
        const BYTE count = bits[at.pos];
        const BYTE value = bits[at.pos + 1];
        if (count > 0) {  // encoded run: `count` pixels of one value (two alternating at 4 bits)
            at.pos += 2;
            sink.run(at.x, at.y, count, four ? nibble(value, 0) : value, four ? nibble(value, 1) : value);
            at.x += count;
            continue;
        }
        if (value == 0) {  // RLE escape: end of line
            at.pos += 2;
            at.x = 0;
            ++at.y;
        } else if (value == 1) {  // RLE escape: end of bitmap
            at.pos += 2;
            return Stop::ended;
        } else if (value == 2) {  // RLE escape: delta
            if (bits_size - at.pos < 4)
                return Stop::ran_out;
            at.x += bits[at.pos + 2];
            at.y += bits[at.pos + 3];
            at.pos += 4;
        } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            const std::size_t start = at.pos + 2;
            const std::size_t available = bits_size - start;
            for (std::size_t i = 0; i < value; ++i) {
                const std::size_t byte = four ? i / 2 : i;
                if (byte >= available) {
                    at.pos = bits_size;
                    return Stop::ran_out;
                }
                sink.put(at.x, at.y, four ? nibble(bits[start + byte], i) : bits[start + byte]);
                ++at.x;
            }
            if (available < padded) {
                at.pos = bits_size;
                return Stop::ran_out;
            }
            at.pos = start + padded;
        }
    }
    return Stop::left_rows;
}

// Writes pixels into device rows (top down), cut at the right edge.
class PixelSink {
public:
    PixelSink(long width, long height, const std::uint32_t* lut, std::uint32_t* out,
              std::size_t stride, long only_row)
        : m_width(width), m_height(height), m_lut(lut), m_out(out), m_stride(stride), m_only(only_row)
    {
    }

    bool wants(long y) const { return m_only < 0 ? y < m_height : y == m_only; }
    void run(long x, long y, unsigned count, unsigned first, unsigned second)
    {
        const long room = x < m_width ? m_width - x : 0;
        const long drawn = count < room ? static_cast<long>(count) : room;
        std::uint32_t* row = line(y) + x;
        if (first == second) {
            std::fill_n(row, drawn, m_lut[first]);
        } else {
            for (long i = 0; i < drawn; ++i)
                row[i] = m_lut[i % 2 == 0 ? first : second];
        }
    }
    void put(long x, long y, unsigned index)
    {
        if (x < m_width)
            line(y)[x] = m_lut[index];
    }

private:
    std::uint32_t* line(long y) const
    {
        return m_only < 0 ? m_out + static_cast<std::size_t>(m_height - 1 - y) * m_stride : m_out;
    }

    long m_width;
    long m_height;
    const std::uint32_t* m_lut;
    std::uint32_t* m_out;
    std::size_t m_stride;
    long m_only;  // the one row written (to `out`), or -1 for all of them
};

// Writes nothing: walks up to a row.
struct SkipSink {
    long until;
    bool wants(long y) const { return y < until; }
    void run(long, long, unsigned, unsigned, unsigned) {}
    void put(long, long, unsigned) {}
};

} // namespace

DibCoverage decode_rle(const DibFormat& f, const std::uint32_t lut[256], const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride)
{
    RlePosition at;
    PixelSink sink(f.width, f.height, lut, out, stride, -1);
    return walk(f.compression == BI_RLE4, bits, bits_size, at, sink) == Stop::ran_out
               ? DibCoverage::partial
               : DibCoverage::complete;
}

RleRows::RleRows(const DibFormat& format, const BYTE* dib)
    : m_width(format.width), m_height(format.height), m_four(format.compression == BI_RLE4),
      m_entries(static_cast<std::size_t>(format.height), no_entry)
{
    color_lut(format, dib, m_lut);
}

void RleRows::convert(int y, const BYTE* bits, std::size_t bits_size, std::uint32_t* line)
{
    std::fill_n(line, m_width, 0u);
    const long row = m_height - 1 - y;  // rows of the stream go bottom up
    // Find where the stream first reaches the row, going on from where the last search ended.
    while (!m_stream_done && m_frontier.y <= row) {
        const long entered = m_frontier.y;
        if (m_entries[static_cast<std::size_t>(entered)].pos == no_entry.pos)
            m_entries[static_cast<std::size_t>(entered)] = {m_frontier.pos, m_frontier.x};
        SkipSink skip{entered + 1};
        if (walk(m_four, bits, bits_size, m_frontier, skip) != Stop::left_rows || m_frontier.y >= m_height)
            m_stream_done = true;
    }
    const Entry entry = m_entries[static_cast<std::size_t>(row)];
    if (entry.pos == no_entry.pos)
        return;  // no run reaches the row: black
    RlePosition at{entry.pos, entry.x, row};
    PixelSink sink(m_width, m_height, m_lut, line, 0, row);
    walk(m_four, bits, bits_size, at, sink);
}

} // namespace gdi

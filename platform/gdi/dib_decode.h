// Conversion of DIB bits to device pixels (0x00RRGGBB, rows top down).
// Provides: decode_dib, DibRows (rows converted on demand).
// Not provided: colour matching through a palette (the screen is true-colour), alpha.
//
// Colours are exact: table entries as they are, 8-bit channels as they are, narrower bit-field
// channels shifted up to 8 bits (5 bits abcde give abcde000), wider ones cut to their top 8
// bits. A colour index beyond the colour table is black.
#pragma once

#include "platform/gdi/dib_format.h"

#include <memory>
#include <vector>

enum class DibCoverage {
    complete,  // the bits described every pixel
    partial,   // the bits ran out (or an RLE stream ended early): the rest is black
};

// Decodes the bits (`bits_size` bytes at `bits`) of the DIB whose header and colour table are
// at `dib` (as checked by parse_dib_format) into `out`, `stride` pixels a row, width x height.
// Reads nothing outside the two ranges and writes every pixel of `out`.
DibCoverage decode_dib(const DibFormat& format, const BYTE* dib, const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride);

namespace gdi {

// One bit-field channel: where it sits and how wide it is (its lowest run of set bits).
struct Channel {
    int shift = 0;
    int bits = 0;
};

struct PackedTables;

// The rows of an uncompressed DIB converted on demand, any span of any row at a time, with
// the tables of its depth made once. The header and colour table at `dib` are read only while
// it is made; the bits are handed to each call.
class DibRows {
public:
    DibRows(const DibFormat& format, const BYTE* dib);
    ~DibRows();
    DibRows(const DibRows&) = delete;
    DibRows& operator=(const DibRows&) = delete;

    // Writes device row `y` (rows top down) from pixel x0 (taken down to a multiple of 8) to
    // x1 into `line`, the whole device row. False, and black there, when the `bits_size` bytes
    // at `bits` do not hold the row's pixels. Call finish_pixel_writes() before the pixels
    // are read.
    bool convert(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                 std::uint32_t* line) const;
    // The same for exactly the pixels x0 to x1 of row `y`, written from `out` on: for a copy
    // straight into another surface, where no pixel outside them may change.
    bool convert_span(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                      std::uint32_t* out) const;

private:
    // Pixels x0 (a multiple of 8) to x1 of row `y`, written from `out` on.
    bool convert_aligned(int y, int x0, int x1, const BYTE* bits, std::size_t bits_size,
                         std::uint32_t* out) const;

    DibFormat m_format;
    std::uint32_t m_lut[256];
    std::vector<std::uint32_t> m_lut16;     // 16 bits: every value's pixel
    std::unique_ptr<PackedTables> m_packed;  // 1 and 4 bits
    Channel m_channels[3];
};

// Makes the streaming stores of conversions visible to every later read.
void finish_pixel_writes();

// The colour table as device pixels, 256 entries, black beyond the table.
void color_lut(const DibFormat& format, const BYTE* dib, std::uint32_t lut[256]);

// Run-length encoded bits (BI_RLE8, BI_RLE4); `out` must hold black where no run lands.
DibCoverage decode_rle(const DibFormat& format, const std::uint32_t lut[256], const BYTE* bits,
                       std::size_t bits_size, std::uint32_t* out, std::size_t stride);

// Where a walk through run-length encoded bits stands: `y` counts rows from the bottom.
struct RlePosition {
    std::size_t pos = 0;
    long x = 0;
    long y = 0;
};

// The rows of run-length encoded bits decoded one at a time, in any order. A stream cannot be
// entered mid-picture, so the first call for a row walks the stream up to it (writing nothing)
// and keeps where each row it passed begins; later rows go on from there. The bits must be the
// same bytes at every call.
class RleRows {
public:
    RleRows(const DibFormat& format, const BYTE* dib);

    // Writes the whole device row `y` (rows top down) into `line`, black where no run lands.
    void convert(int y, const BYTE* bits, std::size_t bits_size, std::uint32_t* line);

private:
    struct Entry {
        std::size_t pos;  // offset in the stream
        long x;           // the column the stream stands at there
    };
    static constexpr Entry no_entry{~std::size_t{0}, 0};

    long m_width;
    long m_height;
    bool m_four;
    std::uint32_t m_lut[256];
    std::vector<Entry> m_entries;  // per row from the bottom; no_entry where the stream never is
    RlePosition m_frontier;        // where the walk for entries stopped
    bool m_stream_done = false;
};

} // namespace gdi

/*
 * Converts DIB rows into a bitmap's device pixels on demand, keeping for each row one span of
 * columns already done. settle_rect clips the rectangle and hands each row it does not find
 * covered to settle_row, which decodes, widens the span and counts finished rows; once that count
 * reaches the bitmap's height the pending record is dropped. copy_pending reads the same spans but
 * leaves them unchanged, so what it decodes straight into the target is decoded again next time.
 */
#include "platform/gdi/dib_pending.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gdi {

// Stores the pointer to the bits without copying them, so that memory must stay valid until the
// record is dropped. A row_bytes of 0 means run-length data; one of rle and rows is set, and the
// code below chooses by testing rle.
PendingDib::PendingDib(const DibFormat& format, const BYTE* dib, const BYTE* bits_in,
                       std::size_t size)
    : bits(bits_in), bits_size(size), width(format.width),
      done(static_cast<std::size_t>(format.height), {0, 0})
{
    if (format.row_bytes == 0)
        rle = std::make_unique<RleRows>(format, dib);
    else
        rows = std::make_unique<DibRows>(format, dib);
}

namespace {

// Converts columns [from, to) of row y; the span kept for the row grows to cover them (and
// any gap between them and what was there, so it stays one span).
void settle_row(PendingDib& pending, std::uint32_t* line, int y, int from, int to)
{
    auto& [first, second] = pending.done[static_cast<std::size_t>(y)];
    if (pending.rle) {  // a run-length row is decoded whole
        pending.rle->convert(y, pending.bits, pending.bits_size, line);
        first = 0;
        second = pending.width;
    } else if (first == second) {
        pending.rows->convert(y, from, to, pending.bits, pending.bits_size, line);
        // The recorded start is rounded down to a multiple of 8 (13 is stored as 8), which relies
        // on convert having filled the columns from there.
        first = from & ~7;
        second = to;
    } else {
        // With [16, 40) done, a request for [50, 60) converts [40, 60), gap included, and the span
        // becomes [16, 60).
        if (from < first)
            pending.rows->convert(y, from, first, pending.bits, pending.bits_size, line);
        if (to > second)
            pending.rows->convert(y, second, to, pending.bits, pending.bits_size, line);
        first = std::min(first, from & ~7);
        second = std::max(second, to);
    }
    // A row passed in when already complete would be counted twice, and the DIB would be let go
    // too early.
    if (first == 0 && second == pending.width)
        ++pending.complete_rows;
}

} // namespace

void settle_rect(BitmapObject& bitmap, const RECT& rect)
{
    PendingDib* pending = bitmap.pending.get();
    if (!pending)
        return;
    const RECT r = intersect(rect, RECT{0, 0, bitmap.width, bitmap.height});
    for (int y = r.top; y < r.bottom; ++y) {
        const auto& [first, second] = pending->done[static_cast<std::size_t>(y)];
        if (first <= r.left && second >= r.right && first < second)
            continue;
        const bool was_complete = first == 0 && second == pending->width;
        if (!was_complete)
            settle_row(*pending, bitmap.pixels + static_cast<std::size_t>(y) * bitmap.width, y,
                       r.left, r.right);
    }
    finish_pixel_writes();
    if (pending->complete_rows == bitmap.height)
        bitmap.pending.reset();
}

void settle_all(BitmapObject& bitmap)
{
    settle_rect(bitmap, RECT{0, 0, bitmap.width, bitmap.height});
}

bool copy_pending(BitmapObject& bitmap, const PixelTarget& target, const RECT& rect, POINT offset)
{
    PendingDib* pending = bitmap.pending.get();
    if (!pending)
        return false;
    const int from = rect.left + offset.x;
    const int to = rect.right + offset.x;
    // Run-length rows decode only at full width, so they need a scratch row from which the wanted
    // columns are copied.
    std::vector<std::uint32_t> rle_row(pending->rle ? static_cast<std::size_t>(bitmap.width) : 0);
    for (int y = rect.top; y < rect.bottom; ++y) {
        const int source_y = y + offset.y;
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(y) * target.stride + rect.left;
        const auto& [first, second] = pending->done[static_cast<std::size_t>(source_y)];
        const std::uint32_t* converted = bitmap.pixels + static_cast<std::size_t>(source_y) * bitmap.width;
        // The bitmap's own pixels serve only when the span covers the whole request; a partly
        // converted row is decoded again from the DIB.
        if (first < second && first <= from && second >= to) {
            std::memcpy(out, converted + from, static_cast<std::size_t>(to - from) * 4);
        } else if (pending->rle) {
            pending->rle->convert(source_y, pending->bits, pending->bits_size, rle_row.data());
            std::memcpy(out, rle_row.data() + from, static_cast<std::size_t>(to - from) * 4);
        } else {
            pending->rows->convert_span(source_y, from, to, pending->bits, pending->bits_size, out);
        }
    }
    finish_pixel_writes();
    return true;
}

} // namespace gdi

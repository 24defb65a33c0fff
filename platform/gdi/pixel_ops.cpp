#include "platform/gdi/pixel_ops.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gdi {

namespace {

std::uint32_t* row(const PixelTarget& target, int y, int x)
{
    return target.pixels + static_cast<std::size_t>(y) * target.stride + x;
}

// One ternary raster operation on 32 bits at once: the OR of the minterms its table holds.
std::uint32_t apply_rop3(BYTE rop3, std::uint32_t p, std::uint32_t s, std::uint32_t d)
{
    std::uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (!(rop3 & (1 << term)))
            continue;
        result |= ((term & 4) ? p : ~p) & ((term & 2) ? s : ~s) & ((term & 1) ? d : ~d);
    }
    return result & 0x00FFFFFF;
}

} // namespace

void fill_rect(const PixelTarget& target, const RECT& rect, std::uint32_t pixel)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // One row by hand, the others copied from it: the library's copy is far faster than a
    // store per pixel, and a window's erase fills the whole screen at every picture.
    std::uint32_t* first = row(target, rect.top, rect.left);
    const auto width = static_cast<std::size_t>(rect.right - rect.left);
    std::fill_n(first, width, pixel);
    for (int y = rect.top + 1; y < rect.bottom; ++y)
        std::memcpy(row(target, y, rect.left), first, width * 4);
}

void copy_rect(const PixelTarget& target, const RECT& rect, const PixelTarget& source,
               POINT offset)
{
    const auto width = static_cast<std::size_t>(rect.right - rect.left) * 4;
    const bool downward = source.pixels != target.pixels || offset.y >= 0;
    for (int i = 0; i < rect.bottom - rect.top; ++i) {
        const int y = downward ? rect.top + i : rect.bottom - 1 - i;
        std::memmove(row(target, y, rect.left), row(source, y + offset.y, rect.left + offset.x),
                     width);
    }
}

void raster_rect(const PixelTarget& target, const RECT& rect, const PixelTarget* source,
                 POINT offset, std::uint32_t pattern, BYTE rop3)
{
    const int width = rect.right - rect.left;
    std::vector<std::uint32_t> source_row(source ? static_cast<std::size_t>(width) : 0);
    const bool downward = !source || source->pixels != target.pixels || offset.y >= 0;
    for (int i = 0; i < rect.bottom - rect.top; ++i) {
        const int y = downward ? rect.top + i : rect.bottom - 1 - i;
        // The source row is taken first, so an overlapping copy reads it before it is written.
        if (source)
            std::memcpy(source_row.data(), row(*source, y + offset.y, rect.left + offset.x),
                        source_row.size() * 4);
        std::uint32_t* out = row(target, y, rect.left);
        for (int x = 0; x < width; ++x)
            out[x] = apply_rop3(rop3, pattern, source ? source_row[x] : 0, out[x]);
    }
}

} // namespace gdi

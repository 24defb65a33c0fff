/*
 * Narrows a transfer to one rectangle in destination coordinates, then hands it to a copy, fill or
 * general raster routine. The operation code decides whether source and brush are looked up at
 * all. Source pixels still waiting for conversion are settled and the destination is prepared
 * before any drawing, which then uses the rectangle the preparation returned.
 */
#include "platform/gdi/bitblt.h"

#include "platform/gdi/dib_pending.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pixel_ops.h"

#include <algorithm>
#include <climits>

using namespace gdi;

namespace {

// Compares the result bits where the source is 1 with those where it is 0; a difference means the
// source matters. 0xCC gives 0x33 against 0x00, so it does; 0xF0 gives 0x30 both times, so it does
// not.
bool uses_source(BYTE rop3) { return ((rop3 >> 2) & 0x33) != (rop3 & 0x33); }
bool uses_pattern(BYTE rop3) { return ((rop3 >> 4) & 0x0F) != (rop3 & 0x0F); }

// Logical (x, y, width x height) plus the origin, saturated so huge inputs cannot overflow.
RECT device_rect(POINT origin, int x, int y, int width, int height)
{
    const auto clampi = [](long long v) {
        // Half the int range, so that the difference of two edges, taken for the offset in BitBlt,
        // still fits an int.
        return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
    };
    const long long left = static_cast<long long>(x) + origin.x;
    const long long top = static_cast<long long>(y) + origin.y;
    return {clampi(left), clampi(top), clampi(left + width), clampi(top + height)};
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int source_x,
            int source_y, DWORD rop)
{
    const DcObject* to = find<DcObject>(dest);
    if (!to)
        return FALSE;
    const BYTE rop3 = static_cast<BYTE>((rop >> 16) & 0xFF);
    const PixelTarget target = dc_target(*to);
    const RECT dest_rect = device_rect(to->origin, x, y, width, height);
    RECT rect = intersect(dest_rect, dc_visible_rect(*to));

    const PixelTarget* from = nullptr;
    PixelTarget source_pixels;
    POINT offset{0, 0};  // source device position minus destination device position
    if (uses_source(rop3)) {
        const DcObject* src = find<DcObject>(source);
        if (!src)
            return FALSE;
        source_pixels = dc_extent(*src);  // only the part copied is settled, below
        const RECT at = device_rect(src->origin, source_x, source_y, width, height);
        // Measured between the unclipped rectangles, so clipping never shifts which source pixel
        // lands where.
        offset = {at.left - dest_rect.left, at.top - dest_rect.top};
        // With zero origins, a 50-wide source copied from 0 to x = 10 has offset -10 and covers 10
        // to 60 here.
        const RECT source_in_dest{-offset.x, -offset.y, source_pixels.width - offset.x,
                                  source_pixels.height - offset.y};
        rect = intersect(rect, source_in_dest);
        from = &source_pixels;
    }
    std::uint32_t pattern = 0;
    if (uses_pattern(rop3)) {
        const BrushObject* brush = find<BrushObject>(to->brush);
        if (!brush)
            return FALSE;
        if (brush->hollow)
            rect = {0, 0, 0, 0};
        pattern = brush->pixel;
    }
    if (is_empty(rect) || !target.pixels)
        return TRUE;
    // A plain copy of a picture converted as it is drawn takes its pixels from the DIB itself
    BitmapObject* pending = nullptr;
    if (rop3 == 0xCC) {  // SRCCOPY
        // Not null: 0xCC uses the source, so the lookup above has succeeded.
        const DcObject* src = find<DcObject>(source);
        if (!src->surface)
            if (BitmapObject* bitmap = find<BitmapObject>(src->bitmap); bitmap && bitmap->pending)
                pending = bitmap;
    }
    if (from && !pending)
        settle_dc_rect(*find<DcObject>(source), shifted(rect, offset));
    // These results ignore source and old destination pixels, so one colour describes the whole
    // rectangle.
    const bool fills = rop3 == 0x00 || rop3 == 0xFF || rop3 == 0xF0;  // BLACKNESS, WHITENESS, PATCOPY
    const std::uint32_t fill = rop3 == 0x00 ? 0 : rop3 == 0xFF ? 0xFFFFFF : pattern;
    rect = prepare_write(*to, rect, fills ? std::optional<std::uint32_t>(fill) : std::nullopt);
    if (is_empty(rect))
        return TRUE;

    if (pending)
        copy_pending(*pending, target, rect, offset);
    else if (rop3 == 0xCC)  // SRCCOPY
        copy_rect(target, rect, *from, offset);
    else if (fills)
        fill_rect(target, rect, fill);
    else
        raster_rect(target, rect, from, offset, pattern, rop3);
    return TRUE;
}

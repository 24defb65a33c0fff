/*
 * Makes solid brushes and fills rectangles with them, moving each rectangle by the DC's origin and
 * cutting it to the visible area before pixels change.
 */
#include "platform/gdi/brush.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pixel_ops.h"

using namespace gdi;

HBRUSH CreateSolidBrush(COLORREF color)
{
    return static_cast<HBRUSH>(add_object(BrushObject{false, pixel_from_colorref(color)}));
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const DcObject* target = find<DcObject>(dc);
    const BrushObject* fill = find<BrushObject>(brush);
    if (!target || !fill || !rect)
        return 0;
    // A hollow brush still counts as success, although no pixel changes.
    if (fill->hollow)
        return 1;
    const RECT device = shifted(*rect, target->origin);
    const RECT filled = intersect(device, dc_visible_rect(*target));
    fill_rect(dc_target(*target), prepare_write(*target, filled, fill->pixel), fill->pixel);
    return 1;
}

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
    if (fill->hollow)
        return 1;
    if (Surface* surface = target->surface) {
        if (surface->all_black && fill->pixel == 0)
            return 1;  // black on black
        surface->all_black = false;
    }
    const RECT device = shifted(*rect, target->origin);
    fill_rect(dc_target(*target), intersect(device, dc_visible_rect(*target)), fill->pixel);
    return 1;
}

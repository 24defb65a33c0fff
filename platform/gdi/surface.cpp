#include "platform/gdi/surface.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdiobj.h"

using namespace gdi;

HDC create_surface_dc(Surface* surface)
{
    if (!surface || !surface->pixels || surface->width <= 0 || surface->height <= 0
        || surface->stride < surface->width)
        return nullptr;
    DcObject dc;
    dc.surface = surface;
    dc.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return static_cast<HDC>(add_object(std::move(dc)));
}

bool view_bitmap(HBITMAP bitmap, BitmapView* view)
{
    const BitmapObject* object = find<BitmapObject>(bitmap);
    if (!object || !view)
        return false;
    *view = {object->pixels, object->width, object->height, object->width};
    return true;
}

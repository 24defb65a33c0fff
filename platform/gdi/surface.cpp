/*
 * Joins GDI to pixel memory at both ends: a checked surface becomes a DC, and a bitmap's pixels
 * are lent out uncopied.
 */
#include "platform/gdi/surface.h"

#include "platform/gdi/dib_pending.h"
#include "platform/gdi/gdi_objects.h"

using namespace gdi;

HDC create_surface_dc(Surface* surface)
{
    // A stride below the width would make rows overlap; a larger one is allowed.
    if (!surface || !surface->pixels || surface->width <= 0 || surface->height <= 0
        || surface->stride < surface->width)
        return nullptr;
    return add_dc({.surface = surface});
}

bool view_bitmap(HBITMAP bitmap, BitmapView* view)
{
    BitmapObject* object = find<BitmapObject>(bitmap);
    if (!object || !view)
        return false;
    settle_all(*object);
    *view = {object->pixels, object->width, object->height, object->width};
    return true;
}

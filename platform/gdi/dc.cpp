/*
 * Looks up DCs by handle and changes their selected objects, origin and clip. A selected bitmap is
 * linked both ways: the DC holds its handle and, unless it is a stock object, its selected_in
 * names the DC. SelectObject and DeleteDC keep the two sides in step through release_bitmap.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/gdi_objects.h"

using namespace gdi;

namespace {

int region_kind(const DcObject& dc)
{
    return is_empty(dc_visible_rect(dc)) ? NULLREGION : SIMPLEREGION;
}

// Clears the back link only if it names this DC, so a shared stock bitmap, which SelectObject
// never marks, is left alone.
void release_bitmap(const DcObject& dc, HDC handle)
{
    if (BitmapObject* bitmap = find<BitmapObject>(dc.bitmap); bitmap && bitmap->selected_in == handle)
        bitmap->selected_in = nullptr;
}

} // namespace

HDC CreateCompatibleDC(HDC dc)
{
    if (dc && !find<DcObject>(dc))
        return nullptr;
    return add_dc({.bitmap = default_bitmap()});
}

BOOL DeleteDC(HDC dc)
{
    DcObject* object = find<DcObject>(dc);
    if (!object)
        return FALSE;
    // Must come before the removal, or the bitmap would keep naming a dead DC and SelectObject
    // would refuse it elsewhere.
    release_bitmap(*object, dc);
    remove_object(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DcObject* target = find<DcObject>(dc);
    if (!target)
        return nullptr;
    if (find<BrushObject>(object))
        return std::exchange(target->brush, static_cast<HBRUSH>(object));
    BitmapObject* bitmap = find<BitmapObject>(object);
    if (!bitmap || target->surface)
        return nullptr;
    const bool shared = is_stock(object);  // the 1 x 1 default sits in every new memory DC
    if (!shared && bitmap->selected_in && bitmap->selected_in != dc)
        return nullptr;
    // Releasing before marking matters when the bitmap is already in this DC: the reverse order
    // would leave it selected but with a null selected_in.
    release_bitmap(*target, dc);
    if (!shared)
        bitmap->selected_in = dc;
    return std::exchange(target->bitmap, static_cast<HBITMAP>(object));
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous)
{
    DcObject* object = find<DcObject>(dc);
    if (!object)
        return FALSE;
    if (previous)
        *previous = object->origin;
    object->origin = {x, y};
    return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin)
{
    const DcObject* object = find<DcObject>(dc);
    if (!object || !origin)
        return FALSE;
    *origin = object->origin;
    return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DcObject* object = find<DcObject>(dc);
    if (!object)
        return RGN_ERROR;
    // With origin (10, 0), logical columns 0 to 20 become device columns 10 to 30.
    const RECT device = shifted(RECT{left, top, right, bottom}, object->origin);
    object->clip = intersect(dc_visible_rect(*object), device);
    return region_kind(*object);
}

int GetClipBox(HDC dc, RECT* box)
{
    const DcObject* object = find<DcObject>(dc);
    if (!object || !box)
        return RGN_ERROR;
    *box = shifted(dc_visible_rect(*object), POINT{-object->origin.x, -object->origin.y});
    return region_kind(*object);
}

int set_clip_rect(HDC dc, const RECT* device_rect)
{
    DcObject* object = find<DcObject>(dc);
    if (!object)
        return RGN_ERROR;
    if (device_rect)
        object->clip = *device_rect;
    else
        object->clip.reset();
    return region_kind(*object);
}

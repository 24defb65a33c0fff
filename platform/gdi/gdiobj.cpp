/*
 * Creates stock objects on first request, deletes objects and describes them. GetStockObject
 * caches each handle that make_stock returns, and the stock flag set there is what later makes
 * DeleteObject leave the object alone. DeleteObject and GetObject look the handle up first, so a
 * dead handle yields FALSE or 0.
 */
#include "platform/gdi/gdiobj.h"

#include "platform/gdi/gdi_objects.h"

#include <algorithm>
#include <cstring>

using namespace gdi;

namespace {

// Adds a new object to the table on each call, so it must be reached only through the cache in
// GetStockObject. Indices without a case, such as 6 to 14, give null.
HGDIOBJ make_stock(int index)
{
    switch (index) {
    case WHITE_BRUSH: return add_object(BrushObject{false, 0xFFFFFF}, true);
    case LTGRAY_BRUSH: return add_object(BrushObject{false, 0xC0C0C0}, true);
    case GRAY_BRUSH: return add_object(BrushObject{false, 0x808080}, true);
    case DKGRAY_BRUSH: return add_object(BrushObject{false, 0x404040}, true);
    case BLACK_BRUSH: return add_object(BrushObject{false, 0x000000}, true);
    case NULL_BRUSH: return add_object(BrushObject{true, 0}, true);
    case DEFAULT_PALETTE: {
        // The twenty static colours of the standard system palette.
        static const PaletteColor colors[20] = {
            {0, 0, 0, 0}, {128, 0, 0, 0}, {0, 128, 0, 0}, {128, 128, 0, 0}, {0, 0, 128, 0},
            {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0}, {192, 220, 192, 0},
            {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0},
            {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 255, 0, 0}, {0, 0, 255, 0}, {255, 0, 255, 0},
            {0, 255, 255, 0}, {255, 255, 255, 0}};
        return add_object(PaletteObject{{std::begin(colors), std::end(colors)}}, true);
    }
    default: return nullptr;
    }
}

} // namespace

HGDIOBJ GetStockObject(int index)
{
    constexpr int count = DEFAULT_PALETTE + 1;
    static HGDIOBJ stock[count] = {};
    if (index < 0 || index >= count)
        return nullptr;
    if (!stock[index])
        stock[index] = make_stock(index);
    return stock[index];
}

BOOL DeleteObject(HGDIOBJ object)
{
    Object* found = find_object(object);
    if (!found || std::holds_alternative<DcObject>(*found))
        return FALSE;
    // Tested before the selection check, so deleting a stock bitmap reports success even while a
    // DC holds it.
    if (is_stock(object))
        return TRUE;
    if (const auto* bitmap = std::get_if<BitmapObject>(found); bitmap && bitmap->selected_in)
        return FALSE;
    remove_object(object);
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, LPVOID out)
{
    if (const BitmapObject* bitmap = find<BitmapObject>(object)) {
        // Rows have no padding: a width of 100 gives 400 bytes per row.
        const BITMAP info{0, bitmap->width, bitmap->height, bitmap->width * 4, 1, 32, nullptr};
        if (!out)
            return sizeof info;
        // A short buffer gets the leading part of the structure, and a negative size copies
        // nothing.
        const int copied = std::clamp(size, 0, static_cast<int>(sizeof info));
        std::memcpy(out, &info, static_cast<std::size_t>(copied));
        return copied;
    }
    if (const PaletteObject* palette = find<PaletteObject>(object)) {
        const WORD count = static_cast<WORD>(palette->entries.size());
        if (!out)
            return sizeof count;
        // Unlike a bitmap's description, the count is never copied in part.
        if (size < static_cast<int>(sizeof count))
            return 0;
        std::memcpy(out, &count, sizeof count);
        return sizeof count;
    }
    return 0;
}

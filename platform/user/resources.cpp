/*
 * Turns a resource name into an icon, cursor or bitmap handle. Icons and cursors are looked up
 * first among the program's own resources, whose bytes the screen decodes; with a null instance or
 * no such entry, the name is taken as the number of a standard image. Bitmaps have no such
 * fallback: their file header is checked here and the rest goes to the DIB reader.
 */
#include "platform/user/resources.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dc.h"
#include "platform/kernel/resource.h"
#include "platform/user/port/screen.h"

#include <cstring>

namespace {

// A string name gives 0, since only an integer name carries its number in the pointer itself.
unsigned system_id(LPCSTR name)
{
    return IS_INTRESOURCE(name) ? static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name)) : 0;
}

const ResourceEntry* own_resource(HINSTANCE instance, LPCSTR name, ResourceType type)
{
    return instance == nullptr ? nullptr : find_resource(instance, name, type);
}

}  // namespace

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    if (const ResourceEntry* entry = own_resource(instance, name, ResourceType::icon))
        return port::the_screen().icon_from_file(entry->data, entry->size);
    return port::the_screen().system_icon(system_id(name));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (const ResourceEntry* entry = own_resource(instance, name, ResourceType::cursor))
        return port::the_screen().cursor_from_file(entry->data, entry->size);
    return port::the_screen().system_cursor(system_id(name));
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    const ResourceEntry* entry = own_resource(instance, name, ResourceType::bitmap);
    if (entry == nullptr || entry->size < sizeof(BITMAPFILEHEADER))
        return nullptr;
    BITMAPFILEHEADER file;
    std::memcpy(&file, entry->data, sizeof file);
    // bfOffBits is bounded on both sides because both sizes passed on below are subtractions with
    // it. In a 1000-byte entry with bfOffBits 62, 48 bytes of header and colours follow the
    // 14-byte file header, then 938 bytes of pixels.
    if (file.bfType != BMP_SIGNATURE || file.bfOffBits < sizeof file || file.bfOffBits > entry->size)
        return nullptr;
    HDC screen_dc = CreateCompatibleDC(nullptr);
    if (screen_dc == nullptr)
        return nullptr;
    const BYTE* dib = entry->data + sizeof file;
    const BYTE* bits = entry->data + file.bfOffBits;
    const Result<HBITMAP> bitmap = create_dib_bitmap(screen_dc, dib, file.bfOffBits - sizeof file,
                                                     bits, entry->size - file.bfOffBits);
    DeleteDC(screen_dc);
    return bitmap.ok() ? bitmap.value() : nullptr;
}

/*
 * Palettes live in the GDI object table as copies of the caller's record, so later changes to that
 * record do not reach them. A DC stores just the handle of its selected palette, and selecting
 * swaps one handle for another. Entries are read back from the copy, flags included.
 */
#include "platform/gdi/palette.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/kernel/globalmem.h"

#include <cstddef>

using namespace gdi;

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palNumEntries == 0)
        return nullptr;
    // A record of 256 entries needs 4 + 256 * 4 = 1028 bytes. The length can be checked only when
    // the record lies in a known global block, and counts from the record's own offset in it.
    const std::size_t needed = offsetof(LOGPALETTE, palPalEntry)
        + std::size_t{palette->palNumEntries} * sizeof(PALETTEENTRY);
    const BYTE* block = nullptr;
    std::size_t block_size = 0;
    if (find_global_block(palette, &block, &block_size)) {
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const BYTE*>(palette) - block);
        if (block_size - offset < needed)
            return nullptr;
    }
    PaletteObject object;
    object.entries.reserve(palette->palNumEntries);
    // The entries run past the declared one-element array: read them as the bytes they are.
    const BYTE* entry = reinterpret_cast<const BYTE*>(palette) + offsetof(LOGPALETTE, palPalEntry);
    for (WORD i = 0; i < palette->palNumEntries; ++i, entry += sizeof(PALETTEENTRY))
        object.entries.push_back({entry[0], entry[1], entry[2], entry[3]});
    return static_cast<HPALETTE>(add_object(std::move(object)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL background)
{
    (void)background;  // no system palette to stay in the background of
    DcObject* target = find<DcObject>(dc);
    // Both handles are checked before the swap, so a failed call leaves the DC's palette as it
    // was.
    if (!target || !find<PaletteObject>(palette))
        return nullptr;
    return std::exchange(target->palette, palette);
}

UINT RealizePalette(HDC dc) { return find<DcObject>(dc) ? 0 : GDI_ERROR; }

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries)
{
    const PaletteObject* object = find<PaletteObject>(palette);
    if (!object || !entries || start >= object->entries.size())
        return 0;
    UINT copied = 0;
    for (; copied < count && start + copied < object->entries.size(); ++copied) {
        const PaletteColor& c = object->entries[start + copied];
        entries[copied] = {c.red, c.green, c.blue, c.flags};
    }
    return copied;
}

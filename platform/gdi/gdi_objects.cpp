/*
 * Owns the records behind GDI handles and works out what a DC draws on. Objects are moved into
 * slots of one table, and lookups return pointers into those slots. A DC resolves to its surface
 * if it has one, otherwise to its bitmap, whose pending DIB pixels are converted before dc_target
 * hands out the memory. For surfaces known to start black, prepare_write keeps a bounding
 * rectangle of what was drawn, so black fills can skip the rest.
 */
#include "platform/gdi/gdi_objects.h"

#include "platform/gdi/dib_pending.h"
#include "platform/gdi/gdiobj.h"
#include "platform/handletable.h"
#include "platform/kernel/globalmem_cache.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace gdi {

namespace {

struct Slot {
    Object object;  // kept in place by the handle table
    bool stock = false;
};

// Handles are (generation << 32) | (slot + 1) << 4 | 0x5; global memory has another tag.
HandleTable<Slot> g_slots{HandleLayout{4, 0x5, 28, 32, false}};

Slot* lookup(HGDIOBJ handle) { return g_slots.find(reinterpret_cast<std::uintptr_t>(handle)); }

} // namespace

// Defined here, like the move constructor and destructor, because the unique_ptr member needs the
// complete PendingDib type, which the header only declares.
BitmapObject::BitmapObject() = default;

// Pixels and capacity are taken out of the source, so its destructor does not release the block
// that now belongs to the new object.
BitmapObject::BitmapObject(BitmapObject&& other) noexcept
    : pixels(std::exchange(other.pixels, nullptr))
    , capacity(std::exchange(other.capacity, 0))
    , width(other.width)
    , height(other.height)
    , selected_in(other.selected_in)
    , pending(std::move(other.pending))
{
}

BitmapObject::~BitmapObject() { release_large_block(pixels, capacity); }

HGDIOBJ add_object(Object&& object, bool stock)
{
    const std::uintptr_t handle = g_slots.add(std::make_unique<Slot>(Slot{std::move(object), stock}));
    return reinterpret_cast<HGDIOBJ>(handle);
}

// Overwrites whatever palette and brush the caller had set in the record.
HDC add_dc(DcObject&& dc)
{
    dc.palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return static_cast<HDC>(add_object(std::move(dc)));
}

Object* find_object(HGDIOBJ handle)
{
    Slot* slot = lookup(handle);
    return slot ? &slot->object : nullptr;
}

bool is_stock(HGDIOBJ handle)
{
    const Slot* slot = lookup(handle);
    return slot && slot->stock;
}

// Checks neither the stock flag nor whether a bitmap is selected; DeleteObject does that before
// calling.
void remove_object(HGDIOBJ handle)
{
    g_slots.remove(reinterpret_cast<std::uintptr_t>(handle));
}

HBITMAP default_bitmap()
{
    static const HBITMAP bitmap = [] {
        HBITMAP made = make_bitmap(1, 1, Fill::zero);
        // Made once and kept: mark it stock so nothing can delete it.
        lookup(made)->stock = true;
        return made;
    }();
    return bitmap;
}

HBITMAP make_bitmap(int width, int height, Fill fill)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // Dividing instead of multiplying keeps the size test from overflowing. The limit is 67108864
    // pixels, so at height 8192 a width of 8192 passes and 8193 is refused.
    if (std::size_t(width) > max_bitmap_bytes / 4 / std::size_t(height))
        return nullptr;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    BitmapObject bitmap;
    const Touch touch = fill == Fill::later ? Touch::sparse : Touch::whole;
    bool zeroed = false;
    // The local object owns the block from here on and passes it to the table by the move at the
    // end.
    bitmap.pixels = static_cast<std::uint32_t*>(acquire_large_block(bytes, &bitmap.capacity, touch, &zeroed));
    if (!bitmap.pixels)
        return nullptr;
    if (fill == Fill::zero && !zeroed)  // new pages are black already: not written twice
        std::memset(bitmap.pixels, 0, bytes);
    bitmap.width = width;
    bitmap.height = height;
    return static_cast<HBITMAP>(add_object(std::move(bitmap)));
}

// A surface wins over a bitmap. A handle that names no live bitmap gives a target of zero size, so
// callers clipping to it draw nothing.
PixelTarget dc_extent(const DcObject& dc)
{
    if (dc.surface)
        return {dc.surface->pixels, dc.surface->width, dc.surface->height,
                static_cast<std::size_t>(dc.surface->stride)};
    const BitmapObject* bitmap = find<BitmapObject>(dc.bitmap);
    if (!bitmap)
        return {};
    return {bitmap->pixels, bitmap->width, bitmap->height, static_cast<std::size_t>(bitmap->width)};
}

void settle_dc_rect(const DcObject& dc, const RECT& device_rect)
{
    if (BitmapObject* bitmap = dc.surface ? nullptr : find<BitmapObject>(dc.bitmap))
        settle_rect(*bitmap, device_rect);
}

PixelTarget dc_target(const DcObject& dc)
{
    if (BitmapObject* bitmap = dc.surface ? nullptr : find<BitmapObject>(dc.bitmap))
        settle_all(*bitmap);
    return dc_extent(dc);
}

// Goes through dc_target, so merely asking for the visible part converts all pending pixels of the
// DC's bitmap.
RECT dc_visible_rect(const DcObject& dc)
{
    const PixelTarget target = dc_target(dc);
    const RECT whole{0, 0, target.width, target.height};
    return dc.clip ? intersect(*dc.clip, whole) : whole;
}

RECT prepare_write(const DcObject& dc, const RECT& rect, std::optional<std::uint32_t> pixel)
{
    Surface* surface = dc.surface;
    if (surface == nullptr || !surface->known_black || is_empty(rect))
        return rect;
    RECT& drawn = surface->drawn;
    if (pixel && *pixel == 0) {  // black: only what was drawn needs it
        // Computed before drawn may be reset below, since drawn refers to the surface's own
        // record. With drawn {10, 10, 50, 50}, a black fill of {0, 0, 30, 60} needs only {10, 10,
        // 30, 50}; drawn then stays as it was, because the fill does not cover all of it.
        const RECT needed = intersect(rect, drawn);
        if (rect.left <= drawn.left && rect.top <= drawn.top && rect.right >= drawn.right
            && rect.bottom >= drawn.bottom)
            drawn = RECT{0, 0, 0, 0};  // all of it is black again
        return needed;
    }
    // An empty record is replaced, not merged: its zeros would stretch the union to the origin.
    drawn = is_empty(drawn) ? rect
                            : RECT{std::min(drawn.left, rect.left), std::min(drawn.top, rect.top),
                                   std::max(drawn.right, rect.right), std::max(drawn.bottom, rect.bottom)};
    return rect;
}

RECT intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Rectangles that are apart or only touch would give crossed or zero-width edges; they are all
    // returned as zeros.
    if (is_empty(r))
        r = {0, 0, 0, 0};
    return r;
}

} // namespace gdi

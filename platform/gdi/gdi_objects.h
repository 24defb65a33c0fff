// The table behind every GDI handle: bitmaps, brushes, palettes and DCs.
// Provides: the object records and typed lookup by handle (internal to platform/gdi).
// Not provided: locking; GDI is used from one thread, like the programs.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/wintypes.h"

#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace gdi {

// Device pixels: 0x00RRGGBB, rows top down.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;  // in pixels
};

struct PendingDib;

struct BitmapObject {
    std::uint32_t* pixels = nullptr;  // from acquire_large_block
    std::size_t capacity = 0;         // bytes, as acquire_large_block reported
    int width = 0;
    int height = 0;
    HDC selected_in = nullptr;  // the memory DC holding it, if any: it cannot be deleted
    std::unique_ptr<PendingDib> pending;  // pixels still to come from a DIB (dib_pending.h)
    BitmapObject();
    BitmapObject(const BitmapObject&) = delete;
    BitmapObject& operator=(const BitmapObject&) = delete;
    BitmapObject(BitmapObject&& other) noexcept;
    BitmapObject& operator=(BitmapObject&&) = delete;
    ~BitmapObject();
};

struct BrushObject {
    bool hollow = false;
    std::uint32_t pixel = 0;
};

struct PaletteColor {
    BYTE red, green, blue, flags;
};

struct PaletteObject {
    std::vector<PaletteColor> entries;
};

struct DcObject {
    Surface* surface = nullptr;  // a surface DC; else a memory DC drawing on `bitmap`
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    HBRUSH brush = nullptr;
    POINT origin{0, 0};          // viewport origin: device = logical + origin
    std::optional<RECT> clip;    // device coordinates; none: the whole target
    std::uint32_t text_pixel = 0;          // text.h: black text
    std::uint32_t background_pixel = 0xFFFFFF;  // on white
    bool opaque_background = true;
};

using Object = std::variant<BitmapObject, BrushObject, PaletteObject, DcObject>;

// A new handle for `object`; stock objects ignore DeleteObject.
HGDIOBJ add_object(Object&& object, bool stock = false);

// A new handle for `dc`, which starts with the default palette and the white brush.
HDC add_dc(DcObject&& dc);

// The live object behind `handle` when it is of kind T; null otherwise.
Object* find_object(HGDIOBJ handle);
bool is_stock(HGDIOBJ handle);
void remove_object(HGDIOBJ handle);

template <class T>
T* find(HGDIOBJ handle)
{
    Object* object = find_object(handle);
    return object ? std::get_if<T>(object) : nullptr;
}

inline std::uint32_t pixel_from_colorref(COLORREF color)
{
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16)
        | (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

// The 1 x 1 bitmap a new memory DC starts with.
HBITMAP default_bitmap();

// What a DC draws on; the surface or bitmap it names, or an empty target. A bitmap's pending
// pixels are settled first, all of them: the caller may read or write anywhere.
PixelTarget dc_target(const DcObject& dc);

// The same without settling anything: for a reader that settles the part it reads
// (settle_dc_rect) before reading it.
PixelTarget dc_extent(const DcObject& dc);
void settle_dc_rect(const DcObject& dc, const RECT& device_rect);

// The part of the target a DC may draw on, in device coordinates (possibly empty).
RECT dc_visible_rect(const DcObject& dc);

// Largest device bitmap GDI makes: 256 MiB of pixels.
constexpr std::size_t max_bitmap_bytes = std::size_t{256} << 20;

// A new bitmap of width x height device pixels, zero-filled when asked; null when the size is
// not positive or over max_bitmap_bytes, or memory runs out.
// Fill::later: the pixels are written as they are first read (dib_pending.h), so the block
// is taken in small pages and only the parts drawn hold memory.
enum class Fill { zero, none, later };
HBITMAP make_bitmap(int width, int height, Fill fill);

RECT intersect(const RECT& a, const RECT& b);
inline bool is_empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
// `r` moved by `by`: logical to device coordinates by a DC's origin, and back by its negation.
inline RECT shifted(const RECT& r, POINT by)
{
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// The part of `rect` (device pixels, clipped) that a write to the DC's target must cover, for
// a fill with `pixel` or (without one) any drawing; keeps a surface's record of its black
// part (Surface::drawn) up to date.
RECT prepare_write(const DcObject& dc, const RECT& rect, std::optional<std::uint32_t> pixel);

} // namespace gdi

/*
 * Draws a line of text by asking the installed raster for a coverage mask, placing that mask's box
 * in the caller's rectangle, and blending the text colour into the DC's pixels through it.
 * Placement is in logical coordinates; the DC's origin then shifts the box to device coordinates,
 * where all clipping and drawing happen. Colours and background mode are kept in the DC between
 * calls, the colours in pixel form.
 */
#include "platform/gdi/text.h"

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pixel_ops.h"
#include "platform/gdi/port/textraster.h"

#include <cstring>
#include <string>

using namespace gdi;

namespace port {
namespace {
// Not owned: nothing here deletes it, so the raster must outlive its installation.
TextRaster* installed = nullptr;
}
void install_text_raster(TextRaster* raster) { installed = raster; }
TextRaster* text_raster() { return installed; }
}  // namespace port

namespace {

// Pixels hold red in the high byte and a COLORREF holds it in the low one: 0x00FF8000 becomes
// 0x000080FF.
COLORREF colorref_from_pixel(std::uint32_t pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The box the text takes in `rect` as `format` places it (logical coordinates).
RECT place(const RECT& rect, int width, int height, UINT format)
{
    // Text wider than the rectangle gets a start left of it when centred: width 100 in 0 to 60
    // gives x = -20, an equal overhang on both sides.
    int x = rect.left;
    if (format & DT_CENTER)
        x = rect.left + (rect.right - rect.left - width) / 2;
    else if (format & DT_RIGHT)
        x = rect.right - width;
    int y = rect.top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = rect.bottom - height;
    return RECT{x, y, x + width, y + height};
}

// Mixes each channel by coverage, the 127 rounding to nearest: 200 under 100 at coverage 128 gives
// 38327 / 255 = 150, where truncation would give 149.
std::uint32_t blend(std::uint32_t under, std::uint32_t over, unsigned coverage)
{
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
        result |= ((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
    }
    return result;
}

// The mask's pixels inside `visible` (device), laid with their coverage at `box`'s corner.
void lay_mask(const PixelTarget& target, const port::TextMask& mask, const RECT& box, const RECT& visible,
              std::uint32_t pixel)
{
    // `visible` must lie inside both `box` and the target, as neither index is checked. Target
    // pixels count from the device's corner, mask values from the box's.
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.stride;
        const std::uint8_t* cover = mask.coverage.data() + static_cast<std::size_t>(y - box.top) * mask.width;
        for (int x = visible.left; x < visible.right; ++x) {
            const unsigned c = cover[x - box.left];
            if (c != 0)
                row[x] = c == 255 ? pixel : blend(row[x], pixel, c);
        }
    }
}

}  // namespace

namespace {

// Sets one of a DC's colours, giving back the one it had.
COLORREF set_colour(HDC dc, std::uint32_t DcObject::*colour, COLORREF value)
{
    DcObject* target = find<DcObject>(dc);
    if (target == nullptr)
        return CLR_INVALID;
    const COLORREF previous = colorref_from_pixel(target->*colour);
    target->*colour = pixel_from_colorref(value);
    return previous;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) { return set_colour(dc, &DcObject::text_pixel, color); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return set_colour(dc, &DcObject::background_pixel, color); }

int SetBkMode(HDC dc, int mode)
{
    DcObject* target = find<DcObject>(dc);
    // 0 is neither of the two modes, so it can stand for failure.
    if (target == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = target->opaque_background ? OPAQUE : TRANSPARENT;
    target->opaque_background = mode == OPAQUE;
    return previous;
}

int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format)
{
    const DcObject* target = find<DcObject>(dc);
    port::TextRaster* raster = port::text_raster();
    if (target == nullptr || text == nullptr || rect == nullptr || raster == nullptr)
        return 0;
    const std::string line(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    port::TextMask mask;
    // The mask's size must match its dimensions because lay_mask indexes it unchecked. A width of
    // 0 passes and still reports the line height.
    if (!raster->rasterize(line, &mask) || mask.width < 0 || mask.height <= 0
        || mask.coverage.size() != static_cast<std::size_t>(mask.width) * mask.height)
        return 0;
    if (format & DT_CALCRECT) {
        rect->right = rect->left + mask.width;
        rect->bottom = rect->top + mask.height;
        return mask.height;
    }
    const RECT box = shifted(place(*rect, mask.width, mask.height, format), target->origin);
    RECT visible = intersect(box, dc_visible_rect(*target));
    if (!(format & DT_NOCLIP))
        visible = intersect(visible, shifted(*rect, target->origin));
    // Text clipped away entirely still counts as laid out, so the height is returned rather than
    // 0.
    if (is_empty(visible))
        return mask.height;
    const PixelTarget pixels = dc_target(*target);
    if (target->opaque_background) {
        fill_rect(pixels, prepare_write(*target, visible, target->background_pixel), target->background_pixel);
    }
    // Announced again without a single colour: the letters must count as drawn even after a black
    // background fill.
    prepare_write(*target, visible, std::nullopt);
    lay_mask(pixels, mask, box, visible, target->text_pixel);
    return mask.height;
}

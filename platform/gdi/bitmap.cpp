#include "platform/gdi/bitmap.h"

#include "platform/gdi/dib_decode.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/dib_pending.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/kernel/globalmem.h"

using namespace gdi;

namespace {

// How many bytes from `at` onwards the caller may read: to the end of the global block that
// holds it, or `fallback` when it lies in none.
std::size_t readable_from(const void* at, std::size_t fallback)
{
    const BYTE* start = nullptr;
    std::size_t size = 0;
    if (!find_global_block(at, &start, &size))
        return fallback;
    return size - static_cast<std::size_t>(static_cast<const BYTE*>(at) - start);
}

// The device bitmap of a checked DIB; null when memory runs out.
HBITMAP bitmap_from(const DibFormat& format, const BYTE* dib, const BYTE* bits,
                    std::size_t bits_size)
{
    // Uncompressed rows are written whole, black where the bits give none: no fill first.
    // Run-length bits leave black what no run reaches, so their bitmap starts black.
    const bool compressed = format.row_bytes == 0;
    HBITMAP made = make_bitmap(format.width, format.height, compressed ? Fill::zero : Fill::none);
    BitmapObject* bitmap = find<BitmapObject>(made);
    if (!bitmap)
        return nullptr;
    if (compressed) {
        std::uint32_t lut[256];
        color_lut(format, dib, lut);
        decode_rle(format, lut, bits, bits_size, bitmap->pixels, static_cast<std::size_t>(format.width));
    } else {
        decode_dib(format, dib, bits, bits_size, bitmap->pixels, static_cast<std::size_t>(format.width));
    }
    return made;
}

} // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    if (dc && !find<DcObject>(dc))
        return nullptr;
    return make_bitmap(width, height, Fill::zero);
}

Result<HBITMAP> create_dib_bitmap(HDC dc, const BYTE* dib, std::size_t dib_size,
                                  const BYTE* bits, std::size_t bits_size)
{
    if (dc && !find<DcObject>(dc))
        return Refusal(Refusal::Kind::bad_argument, "not a device context");
    if (!dib || (!bits && bits_size > 0))
        return Refusal(Refusal::Kind::bad_argument, "no DIB");
    const Result<DibFormat> format = parse_dib_format(dib, dib_size);
    if (!format.ok())
        return format.refusal();
    HBITMAP made = bitmap_from(format.value(), dib, bits, bits_size);
    if (!made)
        return Refusal(Refusal::Kind::no_memory, "no memory for the device bitmap");
    return made;
}

HBITMAP create_dib_bitmap_of(HDC dc, const DibFormat& format, const BYTE* dib, const BYTE* bits,
                             std::size_t bits_size, Conversion when)
{
    if ((dc && !find<DcObject>(dc)) || !dib || (!bits && bits_size > 0))
        return nullptr;
    if (when == Conversion::now)
        return bitmap_from(format, dib, bits, bits_size);
    HBITMAP made = make_bitmap(format.width, format.height, Fill::later);
    BitmapObject* bitmap = find<BitmapObject>(made);
    if (!bitmap)
        return nullptr;
    bitmap->pending = std::make_unique<PendingDib>(format, dib, bits, bits_size);
    return made;
}

void settle_bitmap(HBITMAP bitmap)
{
    if (BitmapObject* object = find<BitmapObject>(bitmap))
        settle_all(*object);
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage)
{
    if (!header || (dc && !find<DcObject>(dc)))
        return nullptr;
    if (!(init & CBM_INIT)) {
        if (header->biSize == sizeof(BITMAPCOREHEADER)) {
            const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(header);
            return make_bitmap(core->bcWidth, core->bcHeight, Fill::zero);
        }
        const long long height = header->biHeight;
        if (height < -max_dib_dimension || height > max_dib_dimension)
            return nullptr;
        return make_bitmap(header->biWidth, static_cast<int>(height < 0 ? -height : height),
                           Fill::zero);
    }
    if (!info || !bits || usage != DIB_RGB_COLORS)
        return nullptr;
    // Only what lies in a global block has a known size: bits anywhere else might be shorter
    // than any header says, so they are not read at all (create_dib_bitmap takes sizes).
    const auto* dib = reinterpret_cast<const BYTE*>(info);
    constexpr std::size_t vouched = ~std::size_t{0};
    const std::size_t dib_size = readable_from(dib, vouched);
    const std::size_t bits_size = readable_from(bits, 0);
    if (bits_size == 0)
        return nullptr;
    const Result<DibFormat> format = parse_dib_format(dib, dib_size);
    if (!format.ok())
        return nullptr;
    return bitmap_from(format.value(), dib, static_cast<const BYTE*>(bits), bits_size);
}

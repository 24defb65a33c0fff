/*
 * Reads the first image of an icon or cursor file and turns it into pixels with alpha.
 * read_icon_file checks the directory and rebuilds the image as a one-entry icon file in memory,
 * keeping a cursor's hot spot aside. decode_icon_pixels takes that rebuilt file, has the shared
 * DIB code decode the colours, and adds transparency from the alpha bytes or the mask.
 */
#include "platform/gdi/iconfile.h"

#include "platform/gdi/bmpformat.h"
#include "platform/gdi/dib_decode.h"
#include "platform/gdi/dib_format.h"

#include <algorithm>

namespace {

constexpr std::size_t directory_size = 6;   // reserved, type, count
constexpr std::size_t entry_size = 16;      // one image's directory entry

unsigned read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t read32(const unsigned char* p)
{
    // The top byte is widened before the shift, because 0x80 or more shifted by 24 does not fit a
    // signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void write16(unsigned char* p, unsigned value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}
void write32(unsigned char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

Result<IconFileImage> read_icon_file(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size < directory_size + entry_size)
        return Refusal(Refusal::Kind::cut_short, "shorter than one directory entry");
    const unsigned type = read16(data + 2);
    if (read16(data) != 0 || (type != 1 && type != 2))
        return Refusal(Refusal::Kind::not_icon, "not an icon or cursor file");
    if (read16(data + 4) == 0)
        return Refusal(Refusal::Kind::unsupported, "no images");
    const unsigned char* entry = data + directory_size;
    const std::uint32_t bytes = read32(entry + 8);
    const std::uint32_t offset = read32(entry + 12);
    // The offset is tested first so that size - offset cannot wrap. In a file of 1000 bytes with
    // offset 900, 100 bytes pass and 101 are refused.
    if (bytes == 0 || offset > size || bytes > size - offset)
        return Refusal(Refusal::Kind::cut_short, "image data outside the file");

    IconFileImage result;
    result.cursor = type == 2;
    if (result.cursor) {  // a cursor keeps its hot spot where an icon keeps planes and depth
        result.hot_x = static_cast<int>(read16(entry + 4));
        result.hot_y = static_cast<int>(read16(entry + 6));
    }
    // Zero-filled, so the reserved word at the start needs no write of its own.
    result.as_ico.assign(directory_size + entry_size + bytes, 0);
    unsigned char* out = result.as_ico.data();
    // The type is always written as 1, so a cursor is stored as an icon; its hot spot fields are
    // replaced below by planes and depth.
    write16(out + 2, 1);
    write16(out + 4, 1);
    for (int i = 0; i < 4; ++i)
        out[directory_size + i] = entry[i];  // width, height, colours, reserved
    write16(out + directory_size + 4, 1);
    write16(out + directory_size + 6, 0);  // depth: taken from the image header
    write32(out + directory_size + 8, bytes);
    // The image now follows the only entry directly, at offset 22, wherever it stood in the source
    // file.
    write32(out + directory_size + 12, directory_size + entry_size);
    std::copy(data + offset, data + offset + bytes, out + directory_size + entry_size);
    return result;
}

namespace {

constexpr std::size_t image_at = icon_image_offset;
static_assert(image_at == directory_size + entry_size);
constexpr int largest_side = 1024;

}  // namespace

bool icon_image_is_png(const IconFileImage& image)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first, so the comparison never reads past the end of a short image.
    return image.as_ico.size() >= image_at + 8
        && std::equal(signature, signature + 8, image.as_ico.begin() + image_at);
}

// The XOR bitmap is a DIB of half the stacked height, decoded as every DIB is; the AND mask
// and the alpha of 32-bit pixels are read here.
Result<IconPixels> decode_icon_pixels(const IconFileImage& image)
{
    if (image.as_ico.size() < image_at + 4)
        return Refusal(Refusal::Kind::cut_short, "image shorter than its header");
    const unsigned char* dib = image.as_ico.data() + image_at;
    const std::size_t size = image.as_ico.size() - image_at;
    if (read32(dib) < 40)  // never the 12-byte core header
        return Refusal(Refusal::Kind::unsupported, "image header smaller than 40 bytes");
    const Result<DibFormat> parsed = parse_dib_format(dib, size);
    if (!parsed.ok())
        return Refusal(parsed.refusal().kind(), "image " + parsed.refusal().reason());
    DibFormat format = parsed.value();
    // The header's height counts the colour bitmap and the mask together, so an odd value cannot
    // be split into two equal halves.
    if (format.top_down || format.height % 2 != 0)
        return Refusal(Refusal::Kind::unsupported, "image not a bitmap over a mask of the same size");
    if (format.row_bytes == 0)
        return Refusal(Refusal::Kind::unsupported, "image compressed");
    if (format.width > largest_side || format.height > 2 * largest_side)
        return Refusal(Refusal::Kind::unsupported, "image size not between 1 and 1024 pixels a side");
    // Halved before anything is measured or decoded: a stacked height of 64 means 32 rows of
    // colour, then 32 of mask.
    format.height /= 2;
    const int width = format.width;
    const int height = format.height;
    const std::size_t xor_at = format.bits_offset;
    // The mask has one bit per pixel, with rows padded to 4 bytes: width 32 takes 4 bytes and
    // width 33 takes 8.
    const std::size_t and_row = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t and_at = xor_at + format.row_bytes * height;
    if (and_at + and_row * height > size)
        return Refusal(Refusal::Kind::cut_short, "image shorter than its bitmaps");

    IconPixels out;
    out.width = width;
    out.height = height;
    out.argb.resize(static_cast<std::size_t>(width) * height);
    // The decoder gets only the colour bytes, up to where the mask begins, and the length check
    // above has shown that they are all present.
    decode_dib(format, dib, dib + xor_at, and_at - xor_at, out.argb.data(), static_cast<std::size_t>(width));
    const auto alpha = [&](int x, int y) {  // the top byte of a plain 32-bit pixel
        // Rows are stored bottom up, so y = 0 reads the last stored row; the alpha is the fourth
        // byte of the pixel.
        return dib[xor_at + format.row_bytes * (height - 1 - y) + 4 * static_cast<std::size_t>(x) + 3];
    };
    // Alpha counts only if at least one pixel has it. An image whose top bytes are all zero would
    // otherwise come out fully transparent, so it uses the mask instead.
    bool any_alpha = false;
    if (format.bit_count == 32 && format.compression == BI_RGB)
        for (int y = 0; y < height && !any_alpha; ++y)
            for (int x = 0; x < width && !any_alpha; ++x)
                any_alpha = alpha(x, y) != 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* mask = dib + and_at + and_row * (height - 1 - y);  // rows bottom up
        std::uint32_t* line = out.argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            // Once alpha is in use, the mask is ignored for the whole image.
            if (any_alpha)
                line[x] |= static_cast<std::uint32_t>(alpha(x, y)) << 24;
            else if ((mask[x / 8] >> (7 - x % 8)) & 1)
                line[x] = 0;  // transparent
            else
                line[x] |= 0xFF000000;
        }
    }
    return out;
}

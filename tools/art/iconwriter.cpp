#include "tools/art/iconwriter.h"

#include "tools/art/bytes.h"
#include "tools/art/dib.h"

namespace {

constexpr unsigned icon_type = 1;
constexpr unsigned cursor_type = 2;
constexpr std::uint32_t directory_size = 6 + 16;  // header and one entry

// The AND mask: 1 bit a pixel, rows bottom up, padded to four bytes.
std::string pack_mask(const IconImage& image)
{
    IndexedImage mask(image.colours.width, image.colours.height, {{0, 0, 0}, {255, 255, 255}});
    for (std::size_t i = 0; i < mask.pixels.size(); ++i)
        mask.pixels[i] = image.transparent[i] ? 1 : 0;
    return pack_rows(mask, 1);
}

bool valid(const IconImage& image, int bits)
{
    const IndexedImage& colours = image.colours;
    return (bits == 1 || bits == 4) && colours.width > 0 && colours.width <= 255
        && colours.height > 0 && colours.height <= 255
        && image.transparent.size() == colours.pixels.size() && indices_fit(colours, bits);
}

// `second` and `third` are planes and bit count for an icon, the hot spot for a cursor.
std::string write(const IconImage& image, int bits, unsigned type, unsigned second, unsigned third)
{
    if (!valid(image, bits))
        return {};
    const IndexedImage& colours = image.colours;
    std::vector<Rgb> palette = colours.palette;
    palette.resize(std::size_t{1} << bits);  // icons carry the full table for their depth
    const std::string xor_bits = pack_rows(colours, bits);
    const std::string and_bits = pack_mask(image);
    std::string dib;
    append_info_header(dib, colours.width, 2 * colours.height, bits, 0,
                       static_cast<std::uint32_t>(xor_bits.size() + and_bits.size()), 0);
    append_colour_table(dib, palette);
    dib += xor_bits;
    dib += and_bits;

    std::string out;
    put_u16(out, 0);
    put_u16(out, type);
    put_u16(out, 1);  // one image
    put_u8(out, static_cast<unsigned>(colours.width));
    put_u8(out, static_cast<unsigned>(colours.height));
    put_u8(out, bits == 4 ? 16 : 2);  // colour count
    put_u8(out, 0);
    put_u16(out, second);
    put_u16(out, third);
    put_u32(out, static_cast<std::uint32_t>(dib.size()));
    put_u32(out, directory_size);
    return out + dib;
}

}  // namespace

std::string write_icon(const IconImage& image, int bits)
{
    return write(image, bits, icon_type, 1, static_cast<unsigned>(bits));
}

std::string write_cursor(const IconImage& image, int bits, int hot_x, int hot_y)
{
    if (hot_x < 0 || hot_y < 0 || hot_x >= image.colours.width || hot_y >= image.colours.height)
        return {};
    return write(image, bits, cursor_type, static_cast<unsigned>(hot_x), static_cast<unsigned>(hot_y));
}

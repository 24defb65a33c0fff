/*
 * Appends the information header and colour table to a growing string and packs pixels into padded
 * rows, the bottom row first. The packers return new strings and leave range checks to the caller:
 * indices_fit has to pass before pack_rows, which only masks what it is given.
 */
#include "tools/art/dib.h"

#include "tools/art/bytes.h"

// The fields add up to the 40 bytes named in the first one, and their order is the file format's.
void append_info_header(std::string& out, int width, int height, int bits, unsigned compression,
                        std::uint32_t image_size, std::uint32_t colours_used)
{
    put_u32(out, 40);
    put_u32(out, static_cast<std::uint32_t>(width));
    put_u32(out, static_cast<std::uint32_t>(height));  // positive: rows bottom up
    put_u16(out, 1);                                   // planes
    put_u16(out, static_cast<unsigned>(bits));
    put_u32(out, compression);
    put_u32(out, image_size);
    put_u32(out, 2835);  // 72 dots per inch, in pixels per metre
    put_u32(out, 2835);
    put_u32(out, colours_used);
    put_u32(out, 0);     // all colours important
}

// Entries are blue, green, red and a zero byte: {1, 2, 3} becomes 03 02 01 00.
void append_colour_table(std::string& out, const std::vector<Rgb>& palette)
{
    for (const Rgb& colour : palette) {
        put_u8(out, colour.b);
        put_u8(out, colour.g);
        put_u8(out, colour.r);
        put_u8(out, 0);
    }
}

std::string pack_rows(const IndexedImage& image, int bits)
{
    const std::size_t stride = row_stride(image.width, bits);
    std::string out(stride * static_cast<std::size_t>(image.height), '\0');
    const int per_byte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int y = 0; y < image.height; ++y) {
        char* row = &out[static_cast<std::size_t>(image.height - 1 - y) * stride];
        for (int x = 0; x < image.width; ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits x 0 shifts by 4 and x 1 by 0.
            // The OR works because out starts as zeros.
            const int shift = (per_byte - 1 - x % per_byte) * bits;
            row[x / per_byte] = static_cast<char>(static_cast<unsigned char>(row[x / per_byte])
                                                  | ((image.at(x, y) & mask) << shift));
        }
    }
    return out;
}

std::string pack_rows_rgb(const RgbImage& image)
{
    const std::size_t stride = row_stride(image.width, 24);
    std::string out(stride * static_cast<std::size_t>(image.height), '\0');
    for (int y = 0; y < image.height; ++y) {
        char* row = &out[static_cast<std::size_t>(image.height - 1 - y) * stride];
        for (int x = 0; x < image.width; ++x) {
            const Rgb& colour = image.at(x, y);
            row[3 * x] = static_cast<char>(colour.b);
            row[3 * x + 1] = static_cast<char>(colour.g);
            row[3 * x + 2] = static_cast<char>(colour.r);
        }
    }
    return out;
}

// An index is held against the palette's real size, so 16 is refused with 16 colours even at 8
// bits.
bool indices_fit(const IndexedImage& image, int bits)
{
    const std::size_t colours = std::size_t{1} << bits;
    if (image.palette.empty() || image.palette.size() > colours)
        return false;
    for (std::uint8_t index : image.pixels) {
        if (index >= image.palette.size())
            return false;
    }
    return true;
}

/*
 * Builds whole BMP files in memory. Both write_bmp overloads check their picture first, then have
 * its pixels packed or run-length encoded and pass the result to file_with, which puts the headers
 * and the colour table in front. The encoding comes first because the headers record its size.
 */
#include "tools/art/bmpwriter.h"

#include "tools/art/bytes.h"
#include "tools/art/dib.h"
#include "tools/art/rle.h"

namespace {

constexpr std::uint32_t headers_size = 14 + 40;

std::string file_with(int width, int height, int bits, BmpCompression compression,
                      const std::vector<Rgb>& palette, const std::string& bits_data)
{
    std::string out;
    // For 16 colours the bits start at 54 + 64 = 118.
    const std::uint32_t offset = headers_size + 4 * static_cast<std::uint32_t>(palette.size());
    out += "BM";
    put_u32(out, offset + static_cast<std::uint32_t>(bits_data.size()));
    put_u32(out, 0);  // reserved
    put_u32(out, offset);
    append_info_header(out, width, height, bits, static_cast<unsigned>(compression),
                       static_cast<std::uint32_t>(bits_data.size()), static_cast<std::uint32_t>(palette.size()));
    append_colour_table(out, palette);
    out += bits_data;
    return out;
}

}  // namespace

std::string write_bmp(const IndexedImage& image, int bits, BmpCompression compression)
{
    // The depth is tested first because indices_fit shifts by it, and indices_fit runs before
    // packing, as pack_rows would silently cut off high index bits.
    if ((bits != 1 && bits != 4 && bits != 8) || image.width <= 0 || image.height <= 0
        || !indices_fit(image, bits))
        return {};
    switch (compression) {
    case BmpCompression::none:
        return file_with(image.width, image.height, bits, compression, image.palette, pack_rows(image, bits));
    case BmpCompression::rle8:
        if (bits != 8)
            return {};
        return file_with(image.width, image.height, bits, compression, image.palette, encode_rle8(image));
    case BmpCompression::rle4:
        if (bits != 4)
            return {};
        return file_with(image.width, image.height, bits, compression, image.palette, encode_rle4(image));
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string write_bmp(const RgbImage& image)
{
    if (image.width <= 0 || image.height <= 0)
        return {};
    return file_with(image.width, image.height, 24, BmpCompression::none, {}, pack_rows_rgb(image));
}

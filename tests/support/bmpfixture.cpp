/*
 * Builds 24-bit BMP files in memory from a colour function, with pack_rows and bmp_file doing the
 * layout.
 */
#include "support/bmpfixture.h"

#include "support/bmp_builder.h"

std::string make_bmp24(int width, int height,
                       const std::function<std::uint32_t(int x, int y)>& colour)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    // rows are stored bottom up: stored row 0 is the picture's last
    spec.bits = pack_rows(width, height, 24,
                          [&](int x, int row) { return colour(x, height - 1 - row); });
    return bmp_file(spec);
}

std::string solid_bmp(int width, int height, std::uint32_t rgb)
{
    return make_bmp24(width, height, [rgb](int, int) { return rgb; });
}

std::uint32_t coordinate_colour(int x, int y)
{
    // Blue tells apart positions that repeat every 256 pixels: (300, 520) gives 1 + 16 * 2 = 33,
    // so the colour is 0x2C0821.
    const std::uint32_t blue = static_cast<std::uint32_t>((x / 256) + 16 * (y / 256));
    return (static_cast<std::uint32_t>(x % 256) << 16) | (static_cast<std::uint32_t>(y % 256) << 8)
        | blue;
}

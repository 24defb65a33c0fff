// MOIRE.BMP: two sets of rings interfering, in two colours, 640 x 480, 1 bit.
#include "tools/art/bmpwriter.h"
#include "tools/artgen/pictures.h"

#include <cmath>

std::string make_moire()
{
    constexpr int width = 640, height = 480;
    IndexedImage image(width, height, {{16, 24, 64}, {240, 226, 180}});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double a = std::hypot(x - 230.0, y - 220.0);
            const double b = std::hypot(x - 410.0, y - 260.0);
            // Rings are 7 pixels wide, and a pixel gets colour 1 where the two parities differ. At
            // (230, 220), a is 0 and b about 184.4, so the rings are 0 and 26, both even, giving
            // colour 0.
            const bool ring_a = static_cast<int>(a / 7) % 2 == 0;
            const bool ring_b = static_cast<int>(b / 7) % 2 == 0;
            image.at(x, y) = ring_a != ring_b ? 1 : 0;
        }
    }
    return write_bmp(image, 1, BmpCompression::none);
}

// PLASMA.BMP: interfering sine fields through a warm-cool palette, 640 x 480, 8 bits.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

constexpr int width = 640, height = 480;
constexpr double pi = 3.14159265358979323846;

std::vector<Rgb> plasma_palette()
{
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i) {
        // Dividing by 256 rather than 255 spreads the entries over one full turn, so entry 255
        // runs on into entry 0 without a jump.
        const double t = i / 256.0 * 2 * pi;
        palette.push_back({clamp_byte(128 + 110 * std::sin(t)), clamp_byte(100 + 80 * std::sin(t + 2.1)),
                           clamp_byte(150 + 100 * std::sin(t + 4.2))});
    }
    return palette;
}

}  // namespace

std::string make_plasma()
{
    IndexedImage image(width, height, plasma_palette());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = x / 45.0, v = y / 45.0;
            const double field = std::sin(u) + std::sin(v * 1.3 + 1) + std::sin((u + v) * 0.7)
                + std::sin(std::hypot(u - 7, v - 5) * 1.1);
            // Four sines keep field within -4 to 4, so the scaled value lies between 0 and 256,
            // and a field of 0 gives index 128. The mask turns 256 into 0, a step the cyclic
            // palette hides.
            image.at(x, y) = static_cast<std::uint8_t>(static_cast<int>((field + 4) * 32) & 0xFF);
        }
    }
    return write_bmp(image, 8, BmpCompression::none);
}

// MANDEL.BMP: the Mandelbrot set's seahorse valley with smooth colour bands, 320 x 200, 8 bits.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

constexpr int width = 320, height = 200;
constexpr int max_iterations = 400;

// Entry 0 is the set itself; 1..255 cycle through ink blue, gold and white.
std::vector<Rgb> fractal_palette()
{
    std::vector<Rgb> palette{{0, 0, 12}};
    const Rgb stops[] = {{8, 16, 64}, {30, 110, 200}, {240, 250, 255}, {255, 180, 40}, {120, 30, 20}, {8, 16, 64}};
    for (int i = 1; i < 256; ++i) {
        const double t = static_cast<double>(i - 1) / 255 * 5;
        const int stop = static_cast<int>(t);
        palette.push_back(mix(stops[stop], stops[stop + 1], t - stop));
    }
    return palette;
}

// Smooth escape count, or a negative value inside the set.
double escape(double cr, double ci)
{
    double zr = 0, zi = 0;
    for (int n = 0; n < max_iterations; ++n) {
        const double r2 = zr * zr, i2 = zi * zi;
        if (r2 + i2 > 256)
            return n + 1 - std::log2(std::log2(r2 + i2) / 2);
        zi = 2 * zr * zi + ci;
        zr = r2 - i2 + cr;
    }
    return -1;
}

}  // namespace

std::string make_mandelbrot()
{
    IndexedImage image(width, height, fractal_palette());
    const double centre_r = -0.7453, centre_i = 0.1127, span = 0.0145;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double cr = centre_r + (x - width / 2.0) * span / width;
            const double ci = centre_i + (y - height / 2.0) * span / width;
            const double n = escape(cr, ci);
            image.at(x, y) = n < 0 ? 0 : static_cast<std::uint8_t>(1 + static_cast<int>(std::sqrt(n) * 28) % 255);
        }
    }
    return write_bmp(image, 8, BmpCompression::none);
}

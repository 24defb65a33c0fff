// MOUNTAIN.BMP: ranges fading into haze under a clear sky, 800 x 600, 8 bits, RLE8.
// Flat-shaded ranges and a sky banded by rows keep the runs long.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/art/noise.h"
#include "tools/artgen/pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int width = 800, height = 600;
constexpr int sky_colours = 96;
constexpr int ranges = 7;
constexpr int shades = 4;  // per range: rock, its lit rim, snow and shaded snow

std::vector<Rgb> mountain_palette()
{
    std::vector<Rgb> palette;
    for (int i = 0; i < sky_colours; ++i)
        palette.push_back(mix({70, 120, 200}, {235, 215, 190}, static_cast<double>(i) / (sky_colours - 1)));
    for (int range = 0; range < ranges; ++range) {
        const double haze = 1.0 - static_cast<double>(range) / (ranges - 1);  // far ranges fade
        const Rgb rock = mix({28, 52, 48}, {150, 160, 200}, haze * 0.9);
        palette.push_back(rock);
        palette.push_back(mix(rock, {255, 240, 220}, 0.3));
        palette.push_back(mix({250, 250, 255}, {190, 200, 230}, haze * 0.5));
        palette.push_back(mix({200, 210, 235}, {170, 180, 215}, haze * 0.5));
    }
    return palette;
}

double skyline(int range, int x)
{
    const double base = 250 + range * 52.0;
    const double height_range = 230 - range * 20.0;
    const double noise = fractal_noise(x / (300.0 - range * 25.0), range * 3.7, 5, 50u + static_cast<unsigned>(range));
    return base - height_range * std::clamp((noise - 0.3) * 2.0, 0.0, 1.0);
}

}  // namespace

std::string make_mountains()
{
    IndexedImage image(width, height, mountain_palette());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            image.at(x, y) = static_cast<std::uint8_t>(std::min(sky_colours - 1, y * sky_colours / 420));
        for (int range = 0; range < ranges; ++range) {
            const double top = skyline(range, x);
            const auto first = static_cast<std::uint8_t>(sky_colours + range * shades);
            // snow above the snow line, shaded on faces turned away from the sun (left)
            const double snowline = 150 + range * 45.0;
            const bool lit = skyline(range, x + 6) > skyline(range, x - 6);
            for (int y = std::max(0, static_cast<int>(top)); y < height; ++y) {
                int shade = y < top + 3 ? 1 : 0;
                if (top < snowline && y < top + (snowline - top) * 0.6)
                    shade = lit ? 2 : 3;
                image.at(x, y) = static_cast<std::uint8_t>(first + shade);
            }
        }
    }
    return write_bmp(image, 8, BmpCompression::rle8);
}

// AURORA.BMP: northern lights over dark mountains and a starry sky, 1024 x 768 in 24 bits.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/art/noise.h"
#include "tools/artgen/pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int width = 1024, height = 768;

Rgb night(int x, int y)
{
    Rgb colour = mix({4, 8, 28}, {18, 40, 70}, static_cast<double>(y) / height);
    // About one pixel in 400 passes. Brightness uses another seed, because the hash tested here is
    // above 0.9975 for every star and would make them all alike.
    if (hash01(x, y, 3) > 0.9975)  // stars
        colour = mix(colour, {230, 235, 255}, 0.4 + 0.6 * hash01(x, y, 4));
    return colour;
}

// Curtains: bright along a wavy lower edge, fading upwards, with fine vertical rays.
double curtain(int x, int y, double base, double amplitude, double phase)
{
    const double edge = base + amplitude * std::sin(x / 160.0 + phase) + 25 * std::sin(x / 47.0 + phase * 2);
    const double above = edge - y;
    if (above < -6)
        return 0;
    // Both branches give 1 at the edge itself. Below it the light dies out within 6 pixels (3
    // below gives 0.5); above it the light falls to about 0.37 after 130 pixels.
    const double fade = above < 0 ? 1 + above / 6 : std::exp(-above / 130.0);
    // Noise squeezed in x and stretched in y makes narrow upright streaks.
    const double rays = 0.55 + 0.45 * value_noise(x / 5.0, y / 400.0, 21);
    return fade * rays;
}

double ridge(int x)
{
    // Noise of 0.35 or less gives the lowest ridge, row 698; from about 0.8 upwards it is held at
    // the highest, row 368.
    const double peaks = std::clamp((fractal_noise(x / 230.0, 0.5, 6, 31) - 0.35) * 2.2, 0.0, 1.0);
    return height - 70 - 330 * peaks;
}

}  // namespace

std::string make_aurora()
{
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb colour = night(x, y);
            const double green = curtain(x, y, 360, 70, 0.0);
            const double violet = curtain(x, y, 250, 50, 2.1);
            // The curtains are blended before the ridge test so that the mountains cover them.
            colour = mix(colour, {60, 255, 150}, std::min(1.0, green * 0.85));
            colour = mix(colour, {170, 90, 230}, std::min(1.0, violet * 0.5));
            const double top = ridge(x);
            if (y > top) {
                // snow on the high peaks, lit faintly green by the sky
                const double snowline = height - 250.0;
                // The snowline is row 518. A peak at row 400 has snow for 59 rows, down to 459; a
                // ridge below the snowline has none.
                const bool snow = top < snowline && y < top + (snowline - top) * 0.5;
                colour = snow ? mix({90, 130, 130}, {40, 60, 75}, (y - top) / 60.0) : mix({12, 18, 30}, {3, 5, 10}, (y - top) / 250.0);
            }
            image.at(x, y) = colour;
        }
    }
    return write_bmp(image);
}

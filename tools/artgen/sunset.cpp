// SUNSET.BMP: the sun going down over a calm sea, 640 x 480 in 24 bits.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/art/noise.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

constexpr int width = 640, height = 480, horizon = 300;
constexpr double sun_x = 320, sun_y = 268, sun_radius = 46;

Rgb sky(int x, int y)
{
    const double t = static_cast<double>(y) / horizon;  // 0 at the top, 1 at the horizon
    // Both halves give the same colour at t = 0.55, row 165, so the gradient has no seam.
    Rgb colour = t < 0.55 ? mix({38, 22, 78}, {186, 64, 96}, t / 0.55) : mix({186, 64, 96}, {255, 176, 72}, (t - 0.55) / 0.45);
    // long thin clouds, lit from below
    const double cloud = fractal_noise(x / 180.0, y / 14.0, 4, 7);
    // Opacity grows from 0 at the threshold to full at 0.76, which keeps cloud edges soft. The
    // last 20 rows above the horizon stay clear.
    if (cloud > 0.56 && y < horizon - 20)
        colour = mix(colour, mix({120, 40, 90}, {255, 150, 110}, t), std::min(1.0, (cloud - 0.56) * 5));
    // The glow falls to about 37% at 120 pixels sideways, but at about 86 vertically because of
    // the factor 1.4.
    const double glow = std::exp(-std::hypot(x - sun_x, (y - sun_y) * 1.4) / 120.0);
    return mix(colour, {255, 220, 140}, glow * 0.8);
}

Rgb sea(int x, int y)
{
    const double depth = static_cast<double>(y - horizon) / (height - horizon);
    Rgb colour = mix({120, 60, 90}, {16, 24, 60}, std::sqrt(depth));
    // the sun's path: broken horizontal glints, narrower near the horizon
    const double spread = 30 + 170 * depth;
    const double across = std::abs(x - sun_x) / spread;
    const double ripple = value_noise(x / (6.0 + 20 * depth), y / (1.5 + 3 * depth), 11);
    // The bar for a glint rises from 0.45 on the centre line to 0.85 at the edge of the path, so
    // glints thin out sideways as they also grow fainter.
    if (across < 1.0 && ripple > 0.45 + 0.4 * across)
        colour = mix(colour, {255, 200, 110}, (1.0 - across) * (1.0 - depth * 0.6));
    return colour;
}

}  // namespace

std::string make_sunset()
{
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb colour = y < horizon ? sky(x, y) : sea(x, y);
            const double from_sun = std::hypot(x - sun_x, y - sun_y);
            // Painted last, over clouds and glow. The disc would reach row 314, so the test on y
            // cuts it off at the horizon.
            if (y < horizon && from_sun < sun_radius)
                colour = mix({255, 244, 200}, {255, 190, 90}, from_sun / sun_radius);
            image.at(x, y) = colour;
        }
    }
    return write_bmp(image);
}

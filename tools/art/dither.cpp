/*
 * Chooses and blends colours: dither_ramp picks between two neighbouring ramp entries by comparing
 * the position with bayer_threshold, mix blends two colours and nearest_index finds the closest
 * palette entry.
 */
#include "tools/art/dither.h"

#include <algorithm>
#include <cmath>

// Gives 0 to 63 and repeats every 8 pixels; (0, 0) gives 0, (1, 0) 48, (0, 1) 32 and (1, 1) 16.
int bayer_threshold(int x, int y)
{
    // Bit-interleaved form of the recursive Bayer matrix.
    const int a = x & 7;
    const int b = (x ^ y) & 7;
    return ((b & 1) << 5) | ((a & 1) << 4) | ((b & 2) << 2) | ((a & 2) << 1) | ((b & 4) >> 1) | ((a & 4) >> 2);
}

std::uint8_t dither_ramp(int x, int y, double t, const std::vector<std::uint8_t>& ramp)
{
    if (ramp.size() == 1)
        return ramp[0];
    const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
    // The cap keeps low + 1 inside the ramp when t is 1. With three entries t 0.75 gives position
    // 1.5, so thresholds 0 to 31 take entry 2 and the rest entry 1.
    const std::size_t low = std::min(static_cast<std::size_t>(position), ramp.size() - 2);
    const double fraction = position - static_cast<double>(low);
    return fraction * 64.0 > bayer_threshold(x, y) + 0.5 ? ramp[low + 1] : ramp[low];
}

std::uint8_t clamp_byte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Rgb mix(Rgb a, Rgb b, double t)
{
    return {clamp_byte(a.r + (b.r - a.r) * t), clamp_byte(a.g + (b.g - a.g) * t), clamp_byte(a.b + (b.b - a.b) * t)};
}

std::uint8_t nearest_index(const std::vector<Rgb>& palette, Rgb colour)
{
    // Ties keep the earlier entry, and an empty palette gives 0.
    std::uint8_t best = 0;
    long best_distance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = palette[i].r - colour.r;
        const long dg = palette[i].g - colour.g;
        const long db = palette[i].b - colour.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || distance < best_distance) {
            best_distance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

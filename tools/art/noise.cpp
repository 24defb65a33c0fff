/*
 * Computes repeatable noise from coordinates and a seed, with no stored state. value_noise blends
 * the hashes of the four lattice points around a position, and fractal_noise sums finer and
 * fainter layers of it.
 */
#include "tools/art/noise.h"

#include <cmath>

double hash01(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu
        ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    // finalizer of a well-known 32-bit mixing hash
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<double>(h) / 4294967295.0;
}

double value_noise(double x, double y, std::uint32_t seed)
{
    // Rounding down, not toward zero, keeps the fraction in 0..1 for negative positions: -0.25
    // gives cell -1 and fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx);  // smoothstep between lattice points
    const double sy = ty * ty * (3 - 2 * ty);
    const double top = hash01(ix, iy, seed) + (hash01(ix + 1, iy, seed) - hash01(ix, iy, seed)) * sx;
    const double bottom = hash01(ix, iy + 1, seed) + (hash01(ix + 1, iy + 1, seed) - hash01(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double fractal_noise(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed, so the layers do not repeat one lattice at different
        // sizes.
        sum += amplitude * value_noise(x, y, seed + static_cast<std::uint32_t>(octave) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores the 0..1 range.
    // `octaves` must be at least 1.
    return sum / total;
}

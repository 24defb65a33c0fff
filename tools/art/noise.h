// Deterministic noise for procedural pictures: the same picture on every build.
// Provides: hash01, value_noise, fractal_noise.
// Not provided: gradient (Perlin) noise; value noise is smooth enough at these sizes.
#pragma once

#include <cstdint>

double hash01(std::int32_t x, std::int32_t y, std::uint32_t seed);        // 0..1
double value_noise(double x, double y, std::uint32_t seed);               // 0..1, smooth
double fractal_noise(double x, double y, int octaves, std::uint32_t seed);  // 0..1

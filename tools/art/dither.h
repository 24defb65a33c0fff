// Ordered dithering and colour arithmetic for the picture generator.
// Provides: bayer_threshold, dither_ramp, mix, nearest_index, clamp_byte.
// Not provided: error diffusion (ordered patterns keep RLE runs and look calm in 16 colours).
#pragma once

#include "tools/art/raster.h"

#include <cstdint>
#include <vector>

// 0..63 from the 8 x 8 Bayer matrix, tiled over the picture.
int bayer_threshold(int x, int y);

// A palette index for position `t` (0..1) along `ramp`, dithered between neighbours.
std::uint8_t dither_ramp(int x, int y, double t, const std::vector<std::uint8_t>& ramp);

std::uint8_t clamp_byte(double value);
Rgb mix(Rgb a, Rgb b, double t);  // t 0 gives a, 1 gives b

// The palette entry closest to `colour` (squared distance).
std::uint8_t nearest_index(const std::vector<Rgb>& palette, Rgb colour);

// The large test pictures the imaging and show benchmarks read: photograph-like content in
// every depth and compression the show meets.
#pragma once

#include "platform/wintypes.h"

#include <string>

// A whole BMP file of width x height at `bits` a pixel (1, 4, 8 with a colour table, or 24),
// BI_RGB, BI_RLE8 or BI_RLE4; `seed` varies the content.
std::string make_picture(int width, int height, int bits, DWORD compression, int seed = 0);

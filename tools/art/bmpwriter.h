// BMP files of the old system's format: 14-byte file header, 40-byte information header,
// colour table, bits bottom up. Used by the picture generator at build time.
// Provides: BmpCompression, write_bmp (1, 4 and 8 bits, uncompressed or RLE; 24 bits).
// Not provided: reading; top-down files; bit fields; OS/2 headers.
#pragma once

#include "tools/art/raster.h"

#include <string>

enum class BmpCompression { none = 0, rle8 = 1, rle4 = 2 };

// `bits` is 1, 4 or 8, and every index fits it; RLE8 needs 8 bits and RLE4 needs 4.
// Returns the whole file, or an empty string when the combination is not valid.
std::string write_bmp(const IndexedImage& image, int bits, BmpCompression compression);

// 24 bits a pixel, uncompressed.
std::string write_bmp(const RgbImage& image);

// Run-length encoders of BMP bits: RLE8 and RLE4, rows bottom up as the file holds them.
// Provides: encode_rle8, encode_rle4.
// Not provided: decoding (the programs' DIB reader does that).
#pragma once

#include "tools/art/raster.h"

#include <string>

// Each row ends with an end-of-line escape, except the last, which ends with end-of-bitmap.
std::string encode_rle8(const IndexedImage& image);
std::string encode_rle4(const IndexedImage& image);  // indices below 16

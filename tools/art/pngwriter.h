// PNG files of 8-bit RGBA pixels, for the desktop icons.
// Provides: write_png.
// Not provided: compression (the image data is stored deflate blocks), other pixel formats.
#pragma once

#include "tools/art/iconreader.h"

#include <string>

std::string write_png(const RgbaImage& image);

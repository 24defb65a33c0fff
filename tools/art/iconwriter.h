// Icon (.ico) and cursor (.cur) files holding one image each.
// Provides: IconImage, write_icon, write_cursor.
// Not provided: several images per file; PNG-compressed images; reading.
#pragma once

#include "tools/art/raster.h"

#include <string>
#include <vector>

struct IconImage {
    IndexedImage colours;           // the XOR image: 16 colours (4 bits) or 2 (1 bit)
    std::vector<bool> transparent;  // the AND mask, top down: true where the screen shows through
};

// `bits` is 4 or 1 and fits the palette; width and height are at most 255 and the mask
// covers every pixel. Empty when not.
std::string write_icon(const IconImage& image, int bits);
std::string write_cursor(const IconImage& image, int bits, int hot_x, int hot_y);

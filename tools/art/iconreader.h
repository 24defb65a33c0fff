// Reading icon (.ico) files back into pixels, for the desktop icons made from them.
// Provides: RgbaImage, read_icon.
// Not provided: PNG-compressed entries; depths other than 1, 4 and 8 bits; cursors.
#pragma once

#include "platform/refusal.h"

#include <cstdint>
#include <string>
#include <vector>

// Rows top down, four bytes a pixel: red, green, blue, alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The largest image of the file, its AND mask made transparency. Refused, with the reason,
// when the bytes are not an icon this reader takes or run short anywhere.
Result<RgbaImage> read_icon(const std::string& bytes);

// Nearest-neighbour scaling: pixel art keeps its hard edges at every size.
RgbaImage scale_nearest(const RgbaImage& image, int width, int height);

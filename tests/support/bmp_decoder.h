// A small BMP, icon and cursor reader for the tests, written apart from the writers it checks.
// Strict: a file that does not decode to exactly its size, with every pixel set, is refused.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedDib {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;          // rows of the picture (for icons: half the header's height)
    int bits = 0;
    unsigned compression = 0;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::vector<std::uint32_t> pixels;   // top down: palette indices, or 0x00RRGGBB at 24 bits
    std::vector<std::uint8_t> mask;      // icons and cursors: AND mask, top down, 1 = transparent
};

// A whole BMP file.
DecodedDib decode_bmp(const std::string& file);

struct DecodedIcon {
    bool ok = false;
    std::string error;
    unsigned type = 0;       // 1 icon, 2 cursor
    unsigned colour_count = 0;
    unsigned hot_x = 0, hot_y = 0;  // cursors
    DecodedDib image;
};

// A whole .ico or .cur file with one image.
DecodedIcon decode_icon(const std::string& file);

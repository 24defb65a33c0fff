// Small BMP files for tests: solid colours and coordinate-coded pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A 24-bit bottom-up BMP whose pixel (x, y) is colour(x, y) (0x00RRGGBB).
std::string make_bmp24(int width, int height,
                       const std::function<std::uint32_t(int x, int y)>& colour);
std::string solid_bmp(int width, int height, std::uint32_t rgb);

// A picture whose every pixel tells where it lies: red = x mod 256, green = y mod 256,
// blue = (x / 256) + 16 * (y / 256).
std::uint32_t coordinate_colour(int x, int y);

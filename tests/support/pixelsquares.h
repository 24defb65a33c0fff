// Checks that a scaled screen shows a picture pixel for pixel: each picture pixel a square of
// n x n device pixels, the 640 x 480 area centred in whole squares, black beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

using PixelAt = std::function<std::uint32_t(int x, int y)>;

// The area a picture of the tests' usual size takes, in picture pixels.
constexpr int area_width = 640, area_height = 480;

// Where the area starts along a side `length` device pixels long, `area` picture pixels of it
// each n device pixels long: centred in whole squares.
constexpr int area_start(int length, int area, int n) { return (length / n - area) / 2 * n; }

// A one-pixel checkerboard of white and blue: every picture pixel differs from its neighbours.
std::uint32_t checker(int x, int y);

// The first device pixel of the area's top `rows` picture rows on a screen of `width` x
// `height` device pixels (`screen`) that is not the colour `picture` gives its picture pixel,
// or the first left of the area that is not black; empty when there is none.
std::string first_wrong_square(const PixelAt& screen, int width, int height, int n, const PixelAt& picture,
                               int rows);

/*
 * Compares a scaled screen with the picture it should show, one device pixel at a time from the
 * top row down, and describes the first difference in words.
 */
#include "support/pixelsquares.h"

#include <sstream>

std::uint32_t checker(int x, int y) { return (x + y) % 2 ? 0xFFFFFF : 0x0000FF; }

std::string first_wrong_square(const PixelAt& screen, int width, int height, int n, const PixelAt& picture,
                               int rows)
{
    // A side of 1920 with n = 2 holds 960 squares; 320 are left beside an area of 640, so it
    // starts after 160 squares, at pixel 320.
    const int ox = area_start(width, area_width, n), oy = area_start(height, area_height, n);
    std::ostringstream said;
    for (int y = oy; y < oy + rows * n; ++y) {
        // Looks at the single column beside the area, so `screen` must be able to answer for x =
        // ox - 1.
        if (screen(ox - 1, y) != 0)
            return (said << "(" << ox - 1 << ", " << y << ") left of the area is not black", said.str());
        for (int x = ox; x < ox + area_width * n; ++x) {
            // Whole-number division gives all n x n device pixels of a square the same picture
            // pixel: with n = 3, offsets 3, 4 and 5 are picture pixel 1.
            const std::uint32_t want = picture((x - ox) / n, (y - oy) / n);
            if (screen(x, y) != want)
                return (said << "(" << x << ", " << y << ") is " << std::hex << screen(x, y) << ", not " << want,
                        said.str());
        }
    }
    return {};
}

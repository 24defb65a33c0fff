// TILES.BMP: a Truchet pattern of quarter circles in jewel colours, 800 x 600, 16 colours.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/art/noise.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

constexpr int width = 800, height = 600, tile = 50;

std::vector<Rgb> jewel_palette()
{
    return {{12, 14, 30},   {28, 34, 70},   {48, 60, 120},  {230, 190, 90},
            {250, 225, 150}, {150, 30, 60},  {200, 60, 80},  {20, 110, 100},
            {40, 160, 140}, {90, 50, 140},  {140, 90, 190}, {240, 240, 235},
            {180, 120, 40}, {60, 20, 30},   {10, 60, 60},   {40, 25, 70}};
}

// Each tile carries two arcs joining the midpoints of its edges; a coin flip turns it.
double arc_distance(int x, int y)
{
    const int tx = x / tile, ty = y / tile;
    int u = x % tile, v = y % tile;
    // The hash takes the tile's coordinates, not the pixel's, so all pixels of a tile agree on the
    // turn. Mirroring u moves the arcs to the other pair of opposite corners.
    if (hash01(tx, ty, 77) > 0.5)
        u = tile - 1 - u;
    // With a radius of half a tile, arcs meet those of the neighbouring tiles whichever way each
    // is turned. At u = 25, v = 0 the distance to the near arc is 0.
    const double r = tile / 2.0;
    const double near_corner = std::abs(std::hypot(u, v) - r);
    const double far_corner = std::abs(std::hypot(tile - 1 - u, tile - 1 - v) - r);
    return std::min(near_corner, far_corner);
}

}  // namespace

std::string make_tiles()
{
    IndexedImage image(width, height, jewel_palette());
    const std::vector<std::uint8_t> ground = {0, 1, 2};
    const std::uint8_t bands[][2] = {{5, 6}, {7, 8}, {9, 10}, {12, 3}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = arc_distance(x, y);
            const int tx = x / tile, ty = y / tile;
            // Tiles on the same diagonal share a colour pair: tile (2, 3) gives 5 % 4 = 1, the
            // pair {7, 8}.
            const auto& band = bands[(tx + ty) % 4];
            std::uint8_t colour = dither_ramp(x, y, 0.5 + 0.5 * std::sin(x / 140.0 + y / 110.0), ground);
            // From the arc's centre line outwards: highlight below 2, the pair's second colour
            // below 6, its first below 9, then a rim up to 10.5. Beyond that the dithered ground
            // stays.
            if (d < 9)
                colour = d < 2 ? 4 : (d < 6 ? band[1] : band[0]);
            if (d >= 9 && d < 10.5)
                colour = 3;
            image.at(x, y) = colour;
        }
    }
    return write_bmp(image, 4, BmpCompression::none);
}

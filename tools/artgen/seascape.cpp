// SEA.BMP: a sailing boat on banded waves under a pale sky, 320 x 240, 16 colours, RLE4.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

constexpr int width = 320, height = 240, horizon = 130;

// The values index sea_palette(), so both lists must keep the same order. The four sky and four
// sea entries must also stay consecutive, because sky() and sea() compute their colours by adding
// to sky0 and subtracting from sea3.
enum Colour : std::uint8_t {
    sky0, sky1, sky2, sky3, sea0, sea1, sea2, sea3, foam, sail, hull, sun, cloud, cloud_shade, mast, sand,
};

std::vector<Rgb> sea_palette()
{
    return {{110, 160, 220}, {140, 185, 232}, {175, 208, 240}, {215, 230, 246},
            {20, 70, 130},   {30, 95, 160},   {50, 125, 185},  {80, 160, 205},
            {235, 245, 250}, {250, 245, 230}, {120, 50, 30},   {255, 235, 150},
            {252, 252, 255}, {200, 210, 228}, {70, 45, 30},    {220, 200, 150}};
}

std::uint8_t sky(int x, int y)
{
    const double billow = std::sin(x / 23.0) * 6 + std::sin(x / 9.0) * 3;
    if (std::hypot(x - 60, y - 40) < 14)
        return sun;
    if (std::abs(y - 55 - billow * 0.5) < 6 && x > 140 && x < 290)
        return y > 55 + billow * 0.5 ? cloud_shade : cloud;
    // Four bands, lighter towards the horizon: row 32 gives 128 / 130 = 0, row 33 gives 1 and row
    // 129 gives 3.
    return static_cast<std::uint8_t>(sky0 + std::min(3, y * 4 / horizon));
}

std::uint8_t sea(int x, int y)
{
    const double depth = static_cast<double>(y - horizon) / (height - horizon);
    const double wave = std::sin(x / (8.0 + 30 * depth) + y * 0.9);
    // The foam threshold drops from 0.93 at the horizon to about 0.83 at the bottom, so nearer
    // streaks are thicker as well as longer.
    if (wave > 0.93 - 0.1 * depth)
        return foam;
    return static_cast<std::uint8_t>(sea3 - std::min(3, static_cast<int>(depth * 4)));
}

// A hull and two triangular sails, standing on the water left of centre.
bool boat(int x, int y, std::uint8_t* colour)
{
    const int waterline = horizon + 22;
    const int below_deck = y - (waterline - 8);  // the hull narrows towards the keel
    // The hull fills rows 144 to 151, from x 118 to 183 on the top row and 128 to 175 on the
    // lowest.
    if (below_deck >= 0 && below_deck < 8 && x >= 118 + below_deck * 10 / 7 && x < 184 - below_deck * 8 / 7) {
        *colour = hull;
        return true;
    }
    if (x == 150 && y >= waterline - 70 && y < waterline - 8) {
        *colour = mast;
        return true;
    }
    const int rise = waterline - 10 - y;  // height above the deck
    // Both sails narrow as rise grows: at 0 the right one spans x 152 to 174 and the left one 134
    // to 148.
    if (rise >= 0 && rise < 58 && ((x > 151 && x < 151 + (58 - rise) * 24 / 58) || (x < 149 && x > 149 - (58 - rise) * 16 / 58 && rise < 50))) {
        *colour = sail;
        return true;
    }
    return false;
}

}  // namespace

std::string make_seascape()
{
    IndexedImage image(width, height, sea_palette());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t colour = y < horizon ? sky(x, y) : sea(x, y);
            // Where the boat is absent, colour keeps the sky or sea value, so the result needs no
            // test.
            boat(x, y, &colour);
            image.at(x, y) = colour;
        }
    }
    return write_bmp(image, 4, BmpCompression::rle4);
}

// The programs' icons (a framed landscape; the setup's with a gear) and the blank cursor.
#include "tools/art/iconwriter.h"
#include "tools/artgen/pictures.h"

#include <cmath>

namespace {

// The values are palette indices, so their order must match icon_palette. Sixteen entries fill the
// 4-bit depth exactly.
enum Colour : std::uint8_t {
    black, brown_dark, brown, gold, gold_light, sky_dark, sky, sky_light,
    green_dark, green, sun, grey_dark, grey, grey_light, white, red,
};

std::vector<Rgb> icon_palette()
{
    return {{0, 0, 0},       {90, 50, 20},    {150, 90, 40},   {220, 170, 60},
            {250, 220, 120}, {40, 90, 180},   {90, 150, 230},  {170, 210, 250},
            {30, 110, 40},   {70, 170, 60},   {255, 230, 80},  {80, 80, 90},
            {150, 150, 160}, {210, 210, 220}, {255, 255, 255}, {200, 40, 40}};
}

constexpr int size = 32;

// Tests run from front to back: the sun, then the hill, then its dark one-pixel rim, then the sky.
// y grows downwards, so larger values lie inside the hill, whose top waves between 17.5 and 22.5.
std::uint8_t landscape(int x, int y)
{
    if (std::hypot(x - 20.5, y - 11.5) < 3.2)
        return sun;
    const double hill = 20.0 + 2.5 * std::sin(x / 3.5);
    if (y > hill + 1)
        return green;
    if (y > hill)
        return green_dark;
    return y < 12 ? sky : sky_light;
}

// A wooden frame around a landscape; the outermost ring is transparent.
IconImage framed_picture()
{
    IconImage icon{IndexedImage(size, size, icon_palette()), std::vector<bool>(size * size, false)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance to the nearest border: 0 on the outermost ring, 7 and more where the
            // landscape shows.
            const int inset = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            // True where x + y < 31, the upper left half, as if light fell from that corner.
            const bool lit = x + y < (size - 1 - x) + (size - 1 - y);
            std::uint8_t colour = landscape(x, y);
            if (inset == 1 || inset == 6)
                colour = brown_dark;
            else if (inset == 2)
                colour = lit ? gold_light : brown;
            else if (inset < 6)
                colour = lit ? gold : brown;
            // The hidden ring must be black: where the AND mask keeps the screen, the XOR image is
            // still applied, and any other colour would alter what shows through.
            icon.colours.at(x, y) = inset == 0 ? std::uint8_t{black} : colour;
            icon.transparent[static_cast<std::size_t>(y * size + x)] = inset == 0;
        }
    }
    return icon;
}

// A grey gear of eight teeth centred at (cx, cy), drawn over the picture.
void draw_gear(IconImage& icon, double cx, double cy)
{
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, so a gear centred at 22.5 is symmetrical about
            // pixel 22.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double radius = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx);
            // cos(angle * 8) peaks eight times in a turn, once for each tooth.
            const double outer = std::cos(angle * 8) > 0.2 ? 8.5 : 6.5;  // teeth
            // One pixel beyond the teeth is kept for the black outline; inside radius 2 the
            // picture shows through as the axle hole.
            if (radius > outer + 1 || radius < 2.0)
                continue;
            std::uint8_t colour = radius > outer ? black : (dx + dy < 0 ? grey_light : grey);
            if (radius < 3.0)
                colour = grey_dark;
            icon.colours.at(x, y) = colour;
            // The gear can reach the transparent outer ring: centred at 22.5, its outline touches
            // column 31, which has to become opaque to be seen.
            icon.transparent[static_cast<std::size_t>(y * size + x)] = false;
        }
    }
}

}  // namespace

std::string make_tavrin_icon() { return write_icon(framed_picture(), 4); }

std::string make_setup_icon()
{
    IconImage icon = framed_picture();
    draw_gear(icon, 22.5, 22.5);
    return write_icon(icon, 4);
}

// Every pixel transparent: AND mask all ones, XOR image all zeros.
std::string make_blank_cursor()
{
    // The pixels of a new IndexedImage start at 0, which is black here, so the screen under the
    // cursor stays unchanged.
    IconImage cursor{IndexedImage(size, size, {{0, 0, 0}, {255, 255, 255}}), std::vector<bool>(size * size, true)};
    return write_cursor(cursor, 1, 0, 0);
}

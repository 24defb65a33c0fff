// The title pictures: LOGO over the show's first picture, 1160 at the top of the setup dialog.
#include "tools/art/bmpwriter.h"
#include "tools/art/dither.h"
#include "tools/art/font.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/title_palette.h"

#include <cmath>

using namespace title;

namespace {

// right and bottom are exclusive, here and in the other helpers that take a rectangle. Nothing
// clips, so the caller must keep the rectangle inside the image.
void fill_rect(IndexedImage& image, int left, int top, int right, int bottom, std::uint8_t colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.at(x, y) = colour;
}

// A gold frame `width` pixels wide, lit from the top left, with black lines either side.
void bevel_frame(IndexedImage& image, int left, int top, int right, int bottom, int width)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Distance to the nearest edge, 0 on the outermost pixels. The frame takes up insets 0
            // to width + 1, so a width of 8 covers ten pixels.
            const int inset = std::min(std::min(x - left, y - top), std::min(right - 1 - x, bottom - 1 - y));
            if (inset > width + 1)
                continue;
            // Compares the steps from the top left corner with those from the bottom right, which
            // splits the frame along the other diagonal.
            const bool lit = (x - left) + (y - top) < (right - 1 - x) + (bottom - 1 - y);
            // At width 8 the lit side runs black, cream, gold_light for insets 2 to 4, gold for 5
            // to 8, then black. At width 3 the middle shade has no inset left, since 3 / 2 + 1 is
            // 2.
            if (inset == 0 || inset == width + 1)
                image.at(x, y) = black;
            else if (inset == 1)
                image.at(x, y) = lit ? cream : bronze_dark;
            else
                image.at(x, y) = lit ? (inset < width / 2 + 1 ? gold_light : gold) : (inset < width / 2 + 1 ? bronze : gold);
        }
    }
}

// Deep blue, brighter around (cx, cy), dithered through the five blues.
void night_panel(IndexedImage& image, int left, int top, int right, int bottom, double cx, double cy, double reach)
{
    static const std::vector<std::uint8_t> ramp = {navy0, navy1, navy2, navy3, blue};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Shrinking the horizontal part makes the glow wider than it is tall. The ramp
            // position falls from 0.85 at the centre to 0.1 at reach and stays there.
            const double distance = std::hypot((x - cx) * 0.8, y - cy);
            image.at(x, y) = dither_ramp(x, y, 0.1 + 0.75 * std::max(0.0, 1.0 - distance / reach), ramp);
        }
    }
}

// Gold letters, light at the top, with a shadow below and to the right.
bool gold_text(IndexedImage& image, std::string_view text, int x, int y, int scale)
{
    static const std::vector<std::uint8_t> ramp = {cream, gold_light, gold, bronze};
    const int height = 7 * scale;
    auto inside = [&](int px, int py) { return px >= 0 && py >= 0 && px < image.width && py < image.height; };
    // At least one pixel, because scale / 2 is 0 at scale 1 and the letters would cover their
    // shadow.
    const int offset = std::max(1, scale / 2);
    // The shadow goes first so that the letters overlap it. A failure can leave the image partly
    // drawn, so callers must give it up.
    if (!draw_text(text, x + offset, y + offset, scale, [&](int px, int py) {
            if (inside(px, py))
                image.at(px, py) = shadow;
        }))
        return false;
    return draw_text(text, x, y, scale, [&](int px, int py) {
        if (inside(px, py))
            image.at(px, py) = dither_ramp(px, py, static_cast<double>(py - y) / height, ramp);
    });
}

// A little framed landscape: sky, sun and hills, the show's promise in miniature.
void framed_landscape(IndexedImage& image, int left, int top, int right, int bottom)
{
    bevel_frame(image, left, top, right, bottom, 3);
    static const std::vector<std::uint8_t> sky = {pale_blue, blue, navy3};
    // Five pixels clear the frame: its width of 3 and the two black lines.
    const int inner_left = left + 5, inner_top = top + 5, inner_right = right - 5, inner_bottom = bottom - 5;
    const double sun_x = inner_left + (inner_right - inner_left) * 0.7, sun_y = inner_top + (inner_bottom - inner_top) * 0.4;
    for (int y = inner_top; y < inner_bottom; ++y) {
        for (int x = inner_left; x < inner_right; ++x) {
            const double u = static_cast<double>(x - inner_left) / (inner_right - inner_left);
            const double v = static_cast<double>(y - inner_top) / (inner_bottom - inner_top);
            const double hill = 0.62 + 0.12 * std::sin(u * 7.0 + 0.5) + 0.05 * std::sin(u * 17.0);
            const double far_hill = 0.55 + 0.1 * std::sin(u * 4.0 + 2.0);
            std::uint8_t colour = dither_ramp(x, y, 1.0 - v, sky);
            // Sun, far hill and near hill are painted in this order, each over the last, so the
            // hills can hide the sun. v grows downwards, so a v above the curve's value lies below
            // the ridge.
            if (std::hypot(x - sun_x, y - sun_y) < 6.5)
                colour = gold_light;
            if (v > far_hill)
                colour = dither_ramp(x, y, 0.35, std::vector<std::uint8_t>{green, navy3});
            if (v > hill)
                colour = (v - hill < 0.04) ? gold : green;
            image.at(x, y) = colour;
        }
    }
}

}  // namespace

std::string make_logo()
{
    IndexedImage image(200, 200, palette());
    fill_rect(image, 0, 0, 200, 200, black);
    night_panel(image, 0, 0, 200, 200, 100, 60, 150);
    // Drawn after the panel, which covers the whole image and would wipe out the frame.
    bevel_frame(image, 0, 0, 200, 200, 8);
    // An empty string instead of a file tells the caller that the text could not be drawn.
    if (!gold_text(image, "Tavrin", (200 - text_width("Tavrin", 5)) / 2, 32, 5))
        return {};
    for (int x = 30; x < 170; ++x)  // rule under the word
        image.at(x, 84) = (x % 4 == 0) ? gold_light : gold;
    framed_landscape(image, 45, 104, 155, 172);
    return write_bmp(image, 4, BmpCompression::none);
}

std::string make_setup_title()
{
    IndexedImage image(160, 75, palette());
    night_panel(image, 0, 0, 160, 75, 80, 30, 110);
    bevel_frame(image, 0, 0, 160, 75, 4);
    // The rows are fitted by hand: at scale 3 the first word fills rows 9 to 29 with its shadow on
    // 30, the rule lies on 34 and the second word starts at 40.
    if (!gold_text(image, "Tavrin", (160 - text_width("Tavrin", 3)) / 2, 9, 3)
        || !gold_text(image, "Setup", (160 - text_width("Setup", 2)) / 2, 40, 2))
        return {};
    for (int x = 20; x < 140; ++x)
        image.at(x, 34) = (x % 4 == 0) ? gold_light : gold;
    return write_bmp(image, 4, BmpCompression::none);
}

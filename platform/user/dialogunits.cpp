#include "platform/user/dialogunits.h"

#include <algorithm>
#include <cstdint>

namespace {

// value * numerator / denominator rounded half away from zero, without overflow for any
// 16-bit template value and any font size.
int scale(int value, int numerator, int denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t rounded = product >= 0 ? (product + half) / denominator
                                              : -((-product + half) / denominator);
    return static_cast<int>(std::clamp<std::int64_t>(rounded, INT32_MIN / 2, INT32_MAX / 2));
}

}  // namespace

RECT dialog_units_to_pixels(int x, int y, int cx, int cy, DialogBaseUnits units)
{
    const int char_width = std::max(units.char_width, 1);
    const int char_height = std::max(units.char_height, 1);
    const int left = scale(x, char_width, 4);
    const int top = scale(y, char_height, 8);
    const int width = std::max(scale(cx, char_width, 4), 0);
    const int height = std::max(scale(cy, char_height, 8), 0);
    return RECT{left, top, left + width, top + height};
}

int char_width_for_button(int char_width, int cx, int text_width)
{
    constexpr int frame = 2;  // a push button's frame, each side
    if (cx <= 0 || text_width <= 0)
        return char_width;
    const int margin = std::max(2, char_width / 2);
    const std::int64_t needed = text_width + 2 * (frame + margin);
    // The smallest width w with cx * w / 4 >= needed: scaled and rounded, the button is as wide.
    const std::int64_t wanted = (4 * needed + cx - 1) / cx;
    return static_cast<int>(std::clamp<std::int64_t>(wanted, char_width, 1 << 16));
}

int average_char_width(int width_of_letters)
{
    constexpr int letters = 52;
    return std::max((std::max(width_of_letters, 0) + letters / 2) / letters, 1);
}

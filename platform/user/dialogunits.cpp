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

int average_char_width(int width_of_letters)
{
    constexpr int letters = 52;
    return std::max((std::max(width_of_letters, 0) + letters / 2) / letters, 1);
}

/*
 * Converts sizes, rectangles and regions between Qt's coordinates and a covering window's surface
 * pixels. Both directions go through scaled_out, which rounds outwards so that a repainted part is
 * not cut at its edges; a scale of exactly 1 skips the arithmetic.
 */
#include "platform/qt/wholepixels.h"

#include <algorithm>
#include <cmath>

namespace screen {
namespace {

// Ratios Qt computes (1.5 x 2, say) may miss a whole number by a rounding error.
constexpr double slack = 1e-6;

QRect scaled_out(const QRect& rect, double factor)
{
    // The slack keeps a product such as 15.0000001 from being rounded up to 16. With x = 1, width
    // = 1 and factor 1.5, left is 1 and right is 3, so the width becomes 2.
    const int left = static_cast<int>(std::floor(rect.x() * factor + slack));
    const int top = static_cast<int>(std::floor(rect.y() * factor + slack));
    const int right = static_cast<int>(std::ceil((rect.x() + rect.width()) * factor - slack));
    const int bottom = static_cast<int>(std::ceil((rect.y() + rect.height()) * factor - slack));
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

int whole_device_pixels(double device_pixel_ratio)
{
    return std::max(1, static_cast<int>(std::floor(device_pixel_ratio + slack)));
}

double surface_scale(double device_pixel_ratio)
{
    return device_pixel_ratio / whole_device_pixels(device_pixel_ratio);
}

QSize covering_surface_size(QSize logical, double device_pixel_ratio)
{
    const int n = whole_device_pixels(device_pixel_ratio);
    // 101 at ratio 2.5 is 252.5, rounded to 253 device pixels; divided by n = 2 this gives 126,
    // the odd device pixel being dropped.
    const auto device = [&](int length) { return static_cast<int>(std::lround(length * device_pixel_ratio)); };
    return QSize(device(logical.width()) / n, device(logical.height()) / n);
}

QRect surface_to_logical(const QRect& rect, double scale)
{
    return scale == 1.0 ? rect : scaled_out(rect, 1.0 / scale);
}

QRegion logical_to_surface(const QRegion& region, double scale, const QRect& bounds)
{
    if (scale == 1.0)
        return region & bounds;
    QRegion result;
    for (const QRect& rect : region)
        result += scaled_out(rect, scale) & bounds;
    return result;
}

}  // namespace screen

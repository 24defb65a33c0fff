#include "support/pixelsquares.h"

#include <sstream>

namespace {

constexpr int area_width = 640, area_height = 480;

}  // namespace

std::string first_wrong_square(const PixelAt& screen, int width, int height, int n, const PixelAt& picture,
                               int rows)
{
    const int ox = (width / n - area_width) / 2 * n, oy = (height / n - area_height) / 2 * n;
    std::ostringstream said;
    for (int y = oy; y < oy + rows * n; ++y) {
        if (screen(ox - 1, y) != 0)
            return (said << "(" << ox - 1 << ", " << y << ") left of the area is not black", said.str());
        for (int x = ox; x < ox + area_width * n; ++x) {
            const std::uint32_t want = picture((x - ox) / n, (y - oy) / n);
            if (screen(x, y) != want)
                return (said << "(" << x << ", " << y << ") is " << std::hex << screen(x, y) << ", not " << want,
                        said.str());
        }
    }
    return {};
}

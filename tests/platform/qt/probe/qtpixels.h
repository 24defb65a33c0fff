// An image as Qt gives it, read back into plain C++: what its image readers decode and what a
// widget draws.
// Provides: QtPixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Each pixel 0xAARRGGBB (alpha not premultiplied), rows top down.
struct QtPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A surface shown at n x n device pixels a pixel in a window counted in device pixels
// (platform/qt only): the screen-saver role's window on a scaled desktop, where a daemon's
// window has no scale of its own.
// Provides: ScaledFrame.
// Not provided: fractional scales (n is the desktop's scale rounded down, wholepixels.h).
#pragma once

#include "platform/gdi/surface.h"

#include <QRegion>

#include <cstdint>
#include <vector>

namespace screen {

class ScaledFrame {
public:
    // For a window of `width` x `height` device pixels at `scale` device pixels a pixel.
    void resize(int width, int height, int scale);
    int scale() const { return m_scale; }
    // The surface's size for the window: whole pixels, the last row and column cut by its edge.
    int surface_width() const { return (m_width + m_scale - 1) / m_scale; }
    int surface_height() const { return (m_height + m_scale - 1) / m_scale; }

    // Copies `region` of `surface` into the frame, each pixel n x n; gives the window's part
    // that changed.
    QRegion update(const Surface& surface, const QRegion& region);
    // The frame as it stands, in the window's device pixels.
    Surface frame();

private:
    int m_width = 0;
    int m_height = 0;
    int m_scale = 1;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace screen

/*
 * Keeps an enlarged copy of a surface, each source pixel repeated as a square block. A resize sets
 * the frame's size and zeroes its pixels, then update() refreshes the parts named in surface
 * pixels and returns the same parts in device pixels. frame() wraps the buffer without copying it,
 * so its pointer holds only until the next resize.
 */
#include "platform/qt/scaledframe.h"

#include <algorithm>

namespace screen {

void ScaledFrame::resize(int width, int height, int scale)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_scale = std::max(scale, 1);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
}

QRegion ScaledFrame::update(const Surface& surface, const QRegion& region)
{
    const QRect window(0, 0, m_width, m_height);
    QRegion changed;
    if (surface.pixels == nullptr)
        return changed;
    for (const QRect& part : region & QRect(0, 0, surface.width, surface.height)) {
        // At scale 2 in a window 5 wide, surface column 2 becomes device columns 4 and 5, and the
        // clip keeps only 4.
        const QRect target = QRect(part.x() * m_scale, part.y() * m_scale, part.width() * m_scale,
                                   part.height() * m_scale) & window;
        // one source row widened once, then copied for each of its n device rows
        for (int y = target.top(); y <= target.bottom(); ++y) {
            const std::uint32_t* source = surface.pixels + static_cast<std::size_t>(y / m_scale) * surface.stride;
            std::uint32_t* row = m_pixels.data() + static_cast<std::size_t>(y) * m_width;
            if (y % m_scale != 0 && y != target.top()) {
                std::copy_n(row - m_width + target.x(), target.width(), row + target.x());
                continue;
            }
            for (int x = target.left(); x <= target.right(); ++x)
                row[x] = source[x / m_scale];
        }
        changed += target;
    }
    return changed;
}

Surface ScaledFrame::frame()
{
    return Surface{m_pixels.empty() ? nullptr : m_pixels.data(), m_width, m_height, m_width, false, RECT{0, 0, 0, 0}};
}

}  // namespace screen

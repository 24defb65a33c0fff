/*
 * Copies row by row, so pixel (x, y) lands at y * width + x, where QtPixels::at looks; a null
 * image gives no pixels.
 */
#include "platform/qt/probe/qimagepixels.h"

#include <QImage>

QtPixels pixels_of(const QImage& image)
{
    QtPixels pixels{image.width(), image.height(), {}};
    pixels.argb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.argb.push_back(image.pixel(x, y));
    return pixels;
}

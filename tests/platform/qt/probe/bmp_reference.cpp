#include "platform/qt/probe/bmp_reference.h"

#include "platform/qt/probe/qimagepixels.h"

#include <QImage>
#include <QString>

#include <cstring>

std::optional<QtPixels> decode_with_qt(const void* data, std::size_t size, const char* format)
{
    QImage image;
    if (size > static_cast<std::size_t>(INT32_MAX)
        || !image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size), format))
        return std::nullopt;
    return pixels_of(image);
}

bool decode_bmp_with_qt(const void* data, std::size_t size, std::vector<std::uint32_t>& pixels,
                        int* width, int* height)
{
    QImage image;
    if (size > static_cast<std::size_t>(INT32_MAX)
        || !image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size), "BMP"))
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto w = static_cast<std::size_t>(rgb.width());
    pixels.resize(w * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* out = pixels.data() + w * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x < w; ++x)
            out[x] = row[x] & 0x00FFFFFF;
    }
    if (width)
        *width = rgb.width();
    if (height)
        *height = rgb.height();
    return true;
}

long long decode_bmp_with_qt_only(const void* data, std::size_t size)
{
    QImage image;
    if (size > static_cast<std::size_t>(INT32_MAX)
        || !image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size), "BMP"))
        return -1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return rgb.isNull() ? -1 : static_cast<long long>(rgb.pixel(0, 0) & 0x00FFFFFF);
}

long long decode_bmp_file_with_qt_only(const char* path)
{
    const QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        return -1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return rgb.isNull() ? -1 : static_cast<long long>(rgb.pixel(0, 0) & 0x00FFFFFF);
}

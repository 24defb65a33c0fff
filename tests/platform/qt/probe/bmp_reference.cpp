/*
 * Decodes images with Qt's readers and hands back plain numbers. The two in-memory calls share
 * decode_with_qt, which copies the pixels out of the QImage; the file call skips that copy and
 * reads one pixel only.
 */
#include "platform/qt/probe/bmp_reference.h"

#include "platform/qt/probe/qimagepixels.h"

#include <QImage>
#include <QString>

#include <algorithm>

std::optional<QtPixels> decode_with_qt(const void* data, std::size_t size, const char* format)
{
    QImage image;
    // Checked before the cast below, since loadFromData gets its length as an int.
    if (size > static_cast<std::size_t>(INT32_MAX)
        || !image.loadFromData(static_cast<const uchar*>(data), static_cast<int>(size), format))
        return std::nullopt;
    return pixels_of(image);
}

bool decode_bmp_with_qt(const void* data, std::size_t size, std::vector<std::uint32_t>& pixels,
                        int* width, int* height)
{
    const std::optional<QtPixels> image = decode_with_qt(data, size, "BMP");
    if (!image)
        return false;
    pixels.resize(image->argb.size());
    // Drops the alpha byte: 0xFF123456 becomes 0x00123456.
    std::transform(image->argb.begin(), image->argb.end(), pixels.begin(),
                   [](std::uint32_t argb) { return argb & 0x00FFFFFF; });
    if (width)
        *width = image->width;
    if (height)
        *height = image->height;
    return true;
}

long long decode_bmp_file_with_qt_only(const char* path)
{
    const QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        return -1;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The masked pixel lies between 0 and 0xFFFFFF, so -1 cannot be mistaken for a colour.
    return rgb.isNull() ? -1 : static_cast<long long>(rgb.pixel(0, 0) & 0x00FFFFFF);
}

// The text raster GDI draws with (platform/gdi/port/textraster.h), over Qt: the desktop's
// interface font, which the dialogs are laid out in, at its own size in surface pixels.
#include "platform/qt/textraster.h"

#include "platform/qt/qtstrings.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstring>

namespace {

class QtTextRaster final : public port::TextRaster {
public:
    bool rasterize(const std::string& text, port::TextMask* mask) override
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return false;
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        const QString line = screen::to_qstring(text.c_str());
        mask->width = metrics.horizontalAdvance(line);
        mask->height = metrics.height();
        mask->coverage.assign(static_cast<std::size_t>(mask->width) * mask->height, 0);
        if (mask->width == 0)
            return true;
        QImage image(mask->width, mask->height, QImage::Format_Alpha8);
        image.fill(0);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);  // only the coverage counts
        painter.drawText(0, metrics.ascent(), line);
        painter.end();
        for (int y = 0; y < mask->height; ++y)
            std::memcpy(mask->coverage.data() + static_cast<std::size_t>(y) * mask->width,
                        image.constScanLine(y), static_cast<std::size_t>(mask->width));
        return true;
    }
};

}  // namespace

port::TextRaster& qt_text_raster()
{
    static QtTextRaster raster;
    return raster;
}

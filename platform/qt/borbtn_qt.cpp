#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The picture-only form: a label that never takes the focus or a click. On a scaled screen
// each picture pixel becomes a whole block of device pixels, the dialog's whole-number
// factor, with no smoothing: the picture keeps its own colours and its sharp edges.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(QWidget* parent) : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);  // a smaller picture sits in the middle of the rectangle
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("BorBtnBitmap"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap picture = pixmap();
        if (picture.isNull())
            return;
        const int factor = std::max(1, static_cast<int>(devicePixelRatioF()));
        if (m_scaled.isNull() || m_factor != factor || m_source != picture.cacheKey()) {
            m_scaled = QPixmap::fromImage(picture.toImage().scaled(
                picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            m_scaled.setDevicePixelRatio(factor);
            m_factor = factor;
            m_source = picture.cacheKey();
        }
        const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(at, m_scaled);
    }

private:
    QPixmap m_scaled;
    int m_factor = 0;
    qint64 m_source = 0;
};

}  // namespace

QWidget* make_borbtn(const port::NativeSpec& spec, QWidget* parent)
{
    if (spec.style & BBS_BITMAP)
        return new PictureLabel(parent);
    return make_push_button(spec, parent);
}

void show_control_bitmap(HWND control, const BitmapView& bitmap)
{
    auto* view = control_widget<QLabel>(control);
    if (view == nullptr || view->objectName() != QLatin1String("BorBtnBitmap")
        || bitmap.pixels == nullptr || bitmap.width <= 0 || bitmap.height <= 0
        || bitmap.stride < bitmap.width)
        return;
    // Device bitmaps are 0x00RRGGBB rows top down; Qt's RGB32 wants 0xFF in the top byte.
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* from = bitmap.pixels + static_cast<std::size_t>(y) * bitmap.stride;
        auto* to = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            to[x] = from[x] | 0xFF000000u;
    }
    view->setPixmap(QPixmap::fromImage(image));
}

#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// The picture-only form: a label that never takes the focus or a click.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(QWidget* parent) : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);  // a smaller picture sits in the middle of the rectangle
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("BorBtnBitmap"));
    }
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

#include "platform/qt/control_qt.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

QWidget* make_bitmap_view(QWidget* host)
{
    auto* view = new QLabel(host);
    view->setAlignment(Qt::AlignCenter);  // a smaller picture sits in the middle of the rectangle
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

void native_bitmap_set(HWND control, const BitmapView& bitmap)
{
    ControlRecord* record = find_control(control);
    auto* view = record ? qobject_cast<QLabel*>(record->widget.data()) : nullptr;
    if (view == nullptr || bitmap.pixels == nullptr || bitmap.width <= 0 || bitmap.height <= 0
        || bitmap.stride < bitmap.width)
        return;
    // Device bitmaps are 0x00RRGGBB rows top down: what QImage calls RGB32.
    const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels), bitmap.width,
                       bitmap.height, static_cast<qsizetype>(bitmap.stride) * 4,
                       QImage::Format_RGB32);
    view->setPixmap(QPixmap::fromImage(image.copy()));
}

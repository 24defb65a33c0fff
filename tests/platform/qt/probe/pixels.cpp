/*
 * Has the widget paint itself and its children into a pixmap, whether or not it is on the screen.
 */
#include "platform/qt/probe/pixels.h"

#include "platform/qt/probe/qimagepixels.h"
#include "platform/qt/probe/qtwidget.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace probe {

QtPixels grab(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    if (widget == nullptr)
        return {};
    return pixels_of(widget->grab().toImage());
}

}  // namespace probe

/*
 * Off Wayland returns Qt's blank shape; on Wayland builds a pixmap cursor, filled because a QImage
 * starts uninitialised.
 */
#include "platform/qt/hiddenpointer.h"

#include "platform/qt/screen.h"

#include <QImage>
#include <QPixmap>

namespace screen {

QCursor hidden_pointer()
{
    if (!on_wayland())
        return QCursor(Qt::BlankCursor);
    QImage clear(1, 1, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    return QCursor(QPixmap::fromImage(clear), 0, 0);
}

}  // namespace screen

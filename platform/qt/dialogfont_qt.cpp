#include "platform/qt/dialogfont.h"

#include <QApplication>
#include <QFontMetrics>

bool dialog_font_metrics(int* letters_width, int* height)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    const QFontMetrics metrics(QApplication::font());
    *letters_width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    *height = metrics.height();
    return true;
}

/*
 * Measures text in the application's default font, which is asked for anew at each call.
 */
#include "platform/qt/dialogfont.h"

#include "platform/qt/qtstrings.h"

#include <QApplication>
#include <QFontMetrics>

bool dialog_font_metrics(int* letters_width, int* height)
{
    // The cast also fails for an application object without widgets; both outputs are then left
    // unwritten.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    const QFontMetrics metrics(QApplication::font());
    *letters_width = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    *height = metrics.height();
    return true;
}

int dialog_text_width(const std::string& text)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return 0;
    return QFontMetrics(QApplication::font()).horizontalAdvance(screen::to_qstring(text.c_str()));
}

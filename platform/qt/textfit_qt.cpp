#include "platform/qt/textfit.h"

#include "platform/qt/qtwindows.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace screen {
namespace {

constexpr int gap = 2;                 // pixels kept free before the next control
constexpr double smallest_font = 0.8;  // never below this share of the desktop font's size

int text_width(const QLabel& label, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(label.text().trimmed()) + 2;
}

// How far the label may reach: the dialog's edge, or the nearest control to its right that
// shares some of its rows.
int room_for(const QLabel& label, const QWidget& dialog)
{
    const QRect own = label.geometry();
    int right = dialog.width() - gap;
    for (const QObject* child : dialog.children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (other == nullptr || other == &label || !other->isVisibleTo(&dialog))
            continue;
        const QRect r = other->geometry();
        const bool beside = r.top() < own.bottom() && r.bottom() > own.top();
        if (beside && r.left() > own.left())
            right = std::min(right, r.left() - gap);
    }
    return std::max(own.width(), right - own.left());
}

// A slightly smaller size of the widget's font, in half points and never below
// smallest_font of the desktop's, until `text` takes no more than `room` pixels.
void shrink_font_to(QWidget& widget, const QString& text, int room)
{
    QFont font = widget.font();
    const double desktop_size = font.pointSizeF();
    if (desktop_size <= 0)
        return;  // a pixel-sized font: leave it as it is
    while (QFontMetrics(font).horizontalAdvance(text) > room
           && font.pointSizeF() - 0.5 >= desktop_size * smallest_font)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    widget.setFont(font);
}

void fit(QLabel& label, const QWidget& dialog)
{
    if (label.wordWrap() || label.text().trimmed().isEmpty())
        return;
    const int needed = text_width(label, label.font());
    if (needed <= label.width())
        return;
    label.resize(std::min(needed, room_for(label, dialog)), label.height());
    shrink_font_to(label, label.text().trimmed(), label.width() - 2);
}

}  // namespace

void fit_static_texts(HWND dialog)
{
    QWidget* surface = widget_for(dialog);
    if (surface == nullptr)
        return;
    for (QObject* child : surface->children()) {
        if (auto* label = qobject_cast<QLabel*>(child))
            fit(*label, *surface);
    }
}

}  // namespace screen

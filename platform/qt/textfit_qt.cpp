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

void fit(QLabel& label, const QWidget& dialog)
{
    if (label.wordWrap() || label.text().trimmed().isEmpty())
        return;
    const int needed = text_width(label, label.font());
    if (needed <= label.width())
        return;
    label.resize(std::min(needed, room_for(label, dialog)), label.height());
    QFont font = label.font();
    const double desktop_size = font.pointSizeF();
    if (desktop_size <= 0)
        return;  // a pixel-sized font: leave it as it is
    while (text_width(label, font) > label.width() && font.pointSizeF() - 0.5 >= desktop_size * smallest_font)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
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

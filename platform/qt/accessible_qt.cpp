#include "platform/qt/accessible.h"

#include "platform/qt/qtwindows.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <climits>
#include <vector>

namespace screen {
namespace {

bool is_caption(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->pixmap().isNull() && !label->text().trimmed().isEmpty();
}

bool needs_caption(const QWidget* widget)
{
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr
        || qobject_cast<const QLineEdit*>(widget) != nullptr;
}

// How far `label` lies above or to the left of `control`; INT_MAX when it labels it neither
// way. Rectangles exclude their right and bottom edges.
int caption_distance(const QRect& label, const QRect& control)
{
    const int slack = 2;  // pixels a label may reach into the control and still head it
    const bool shares_columns = label.left() < control.right() && control.left() < label.right();
    const bool shares_rows = label.top() < control.bottom() && control.top() < label.bottom();
    if (shares_columns && label.bottom() <= control.top() + slack)
        return control.top() - label.bottom();
    if (shares_rows && label.right() <= control.left() + slack)
        return control.left() - label.right();
    return INT_MAX;
}

QString caption_for(const QWidget& control, const std::vector<QWidget*>& in_order)
{
    const QLabel* best = nullptr;
    int best_distance = INT_MAX;
    for (QWidget* other : in_order) {
        if (!is_caption(other))
            continue;
        const int distance = caption_distance(other->geometry(), control.geometry());
        if (distance < best_distance) {  // strict: the earlier of two as near stays
            best = qobject_cast<const QLabel*>(other);
            best_distance = distance;
        }
    }
    return best ? best->text().trimmed() : QString();
}

}  // namespace

void name_dialog_controls(HWND dialog)
{
    QWidget* surface = widget_for(dialog);
    if (surface == nullptr)
        return;
    std::vector<QWidget*> in_order;  // children come in the order they were made
    for (QObject* child : surface->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            in_order.push_back(widget);
    }
    for (QWidget* control : in_order) {
        if (needs_caption(control))
            control->setAccessibleName(caption_for(*control, in_order));
        else if (control->objectName() == QLatin1String("BorBtnBitmap"))
            control->setAccessibleName(surface->window()->windowTitle());
    }
}

}  // namespace screen

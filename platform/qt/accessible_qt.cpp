#include "platform/qt/accessible.h"

#include "platform/qt/qtwindows.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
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

// The labels heading `control`: the nearest one, and with a label to its left the others
// stacked in the same column beside the control's rows ("Delay Time " over "(Seconds)").
std::vector<QLabel*> captions_for(const QWidget& control, const std::vector<QWidget*>& in_order)
{
    QLabel* best = nullptr;
    int best_distance = INT_MAX;
    for (QWidget* other : in_order) {
        if (!is_caption(other))
            continue;
        const int distance = caption_distance(other->geometry(), control.geometry());
        if (distance < best_distance) {  // strict: the earlier of two as near stays
            best = qobject_cast<QLabel*>(other);
            best_distance = distance;
        }
    }
    if (best == nullptr)
        return {};
    std::vector<QLabel*> found{best};
    const QRect area = control.geometry();
    const bool beside = best->geometry().right() <= area.left() + 2;
    for (QWidget* other : in_order) {
        auto* label = qobject_cast<QLabel*>(other);
        if (!beside || label == nullptr || label == best || !is_caption(label)
            || label->geometry().left() != best->geometry().left()
            || caption_distance(label->geometry(), area) == INT_MAX)
            continue;
        found.push_back(label);
    }
    std::sort(found.begin(), found.end(), [](const QLabel* a, const QLabel* b) {
        return a->geometry().top() < b->geometry().top();
    });
    return found;
}

// Names `control` after its labels and makes them its labels for assistive technologies:
// Qt reports a label whose buddy is the control as labelling it.
void caption(QWidget* control, const std::vector<QWidget*>& in_order)
{
    QStringList words;
    for (QLabel* label : captions_for(*control, in_order)) {
        words << label->text().trimmed();
        label->setBuddy(control);
    }
    control->setAccessibleName(words.join(QLatin1Char(' ')));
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
            caption(control, in_order);
        else if (control->objectName() == QLatin1String("BorBtnBitmap"))
            control->setAccessibleName(surface->window()->windowTitle());
    }
}

}  // namespace screen

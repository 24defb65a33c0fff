/*
 * Answers questions about a window by looking up its widget and copying Qt's properties into plain
 * types. Each call reads the live widget, so a result is a snapshot that later changes do not
 * touch. A window without a widget, or with one of the wrong class for the question, gives a
 * neutral answer such as false, an empty string or -1. Only the text widths differ: they fall back
 * to the application's font.
 */
#include "platform/qt/probe/widgets.h"

#include "platform/qt/probe/qtwidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <ostream>

namespace probe {
namespace {

// QRect counts whole pixels, so boxes that merely touch do not intersect: x 0 with width 10 covers
// 0 to 9, and a neighbour at x 10 starts beyond it. A box contains another that shares its edges,
// but one of zero width and height neither intersects nor contains anything.
QRect rect_of(const Box& b) { return QRect(b.x, b.y, b.width, b.height); }

// qobject_cast also accepts derived classes, so a subclass of QPushButton counts as a push button.
WidgetKind kind_of(const QWidget* widget)
{
    if (widget == nullptr)
        return WidgetKind::none;
    if (qobject_cast<const QPushButton*>(widget))
        return WidgetKind::push_button;
    if (qobject_cast<const QListView*>(widget))
        return WidgetKind::list;
    if (qobject_cast<const QLineEdit*>(widget))
        return WidgetKind::edit;
    if (qobject_cast<const QLabel*>(widget))
        return WidgetKind::label;
    return WidgetKind::other;
}

template <typename Widget>
Widget* as(HWND hwnd)
{
    return qobject_cast<Widget*>(widget_of(hwnd));
}

// A button's, label's or edit's text; empty for other widgets.
QString text_of(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << box.width << "x" << box.height << " at " << box.x << "," << box.y;
}

bool intersects(const Box& a, const Box& b) { return rect_of(a).intersects(rect_of(b)); }
bool contains(const Box& outer, const Box& inner) { return rect_of(outer).contains(rect_of(inner)); }

WidgetKind widget_kind(HWND hwnd) { return kind_of(widget_of(hwnd)); }

std::string widget_text(HWND hwnd) { return text_of(widget_of(hwnd)).toStdString(); }

std::string window_title(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    return widget ? widget->windowTitle().toStdString() : std::string();
}

Box geometry(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    // Relative to the parent widget for a child; for a top-level window on the screen, without its
    // frame.
    return widget ? box_of(widget->geometry()) : Box{};
}

Box frame_geometry(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    // Measures the top-level window around the widget, so a child's handle gives its whole
    // window's frame.
    return widget ? box_of(widget->window()->frameGeometry()) : Box{};
}

bool parent_widget_is(HWND child, HWND parent)
{
    QWidget* widget = widget_of(child);
    return widget != nullptr && widget->parentWidget() == widget_of(parent);
}

bool visible(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    return widget != nullptr && widget->isVisible();
}

bool is_default_button(HWND hwnd)
{
    auto* button = as<QPushButton>(hwnd);
    return button != nullptr && button->isDefault();
}

bool label_wraps(HWND hwnd)
{
    auto* label = as<QLabel>(hwnd);
    return label != nullptr && label->wordWrap();
}

bool label_centred(HWND hwnd)
{
    auto* label = as<QLabel>(hwnd);
    // AlignCenter is horizontal and vertical centring together; a label centred in one direction
    // only does not count.
    return label != nullptr && label->alignment() == Qt::AlignCenter;
}

Box pixmap_size(HWND hwnd)
{
    auto* label = as<QLabel>(hwnd);
    if (label == nullptr)
        return {};
    // A label without a pixmap has a null one, whose size is 0 by 0. The position in the result
    // means nothing and stays 0.
    const QSize size = label->pixmap().size();
    return Box{0, 0, size.width(), size.height()};
}

std::string selected_text(HWND hwnd)
{
    auto* edit = as<QLineEdit>(hwnd);
    return edit ? edit->selectedText().toStdString() : std::string();
}

int max_length(HWND hwnd)
{
    auto* edit = as<QLineEdit>(hwnd);
    return edit ? edit->maxLength() : -1;
}

FocusTaking focus_taking(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    // No widget is treated like one that takes no focus, so both end at none.
    switch (widget ? widget->focusPolicy() : Qt::NoFocus) {
    case Qt::TabFocus: return FocusTaking::tab;
    case Qt::ClickFocus: return FocusTaking::click;
    case Qt::StrongFocus: return FocusTaking::strong;
    case Qt::WheelFocus: return FocusTaking::wheel;
    case Qt::NoFocus: break;
    }
    return FocusTaking::none;
}

bool scrolls_sideways_as_needed(HWND list)
{
    auto* view = as<QListView>(list);
    return view != nullptr && view->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
}

FrameHints frame_hints(HWND hwnd)
{
    QWidget* frame = widget_of(hwnd);
    if (frame == nullptr)
        return {};
    const Qt::WindowFlags flags = frame->windowFlags();
    // The values are given by position, so they must stay in the order of FrameHints' fields.
    return FrameHints{frame->isWindow(),
                      (flags & Qt::WindowMinimizeButtonHint) != 0,
                      (flags & Qt::WindowMaximizeButtonHint) != 0,
                      (flags & Qt::FramelessWindowHint) != 0,
                      frame->minimumSize() == frame->maximumSize(),
                      !frame->windowIcon().isNull()};
}

std::vector<ChildView> child_widgets(HWND hwnd)
{
    std::vector<ChildView> children;
    QWidget* parent = widget_of(hwnd);
    if (parent == nullptr)
        return children;
    // Direct children only, in the order of Qt's child list, which raise and lower change. The
    // list also holds layouts and other objects that are no widgets, hence the cast.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr)
            continue;
        children.push_back(ChildView{hwnd_of(widget), kind_of(widget), widget->metaObject()->className(),
                                     text_of(widget).trimmed().toStdString(), box_of(widget->geometry()),
                                     widget->font().pointSizeF()});
    }
    return children;
}

int text_advance(HWND hwnd, const std::string& text)
{
    QWidget* widget = widget_of(hwnd);
    const QFont font = widget ? widget->font() : QApplication::font();
    // The distance to where following text would start, in pixels, which can differ from the width
    // of the ink.
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

int desktop_text_advance(const std::string& text)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromStdString(text));
}

int desktop_font_height() { return QFontMetrics(QApplication::font()).height(); }

double desktop_font_points() { return QApplication::font().pointSizeF(); }

// The name of the platform plugin in use, such as "xcb" or "offscreen".
std::string qt_platform_name() { return QGuiApplication::platformName().toStdString(); }

}  // namespace probe

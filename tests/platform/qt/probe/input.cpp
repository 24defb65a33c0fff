/*
 * Turns the tests' plain keys, points and window handles into QTest events and widget calls. Each
 * call on a window first looks up its widget, and does nothing or returns false when there is
 * none. Keys go through key_click, which translates key and modifiers; list clicks go to the
 * view's viewport. Events are sent straight to the chosen widget, so press reaches a widget that
 * lacks the focus, while press_in_focus follows it.
 */
#include "platform/qt/probe/input.h"

#include "platform/qt/probe/qtwidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace probe {
namespace {

// Qt::Key_Return is the main Enter key and Qt::Key_Enter the keypad's. A value added to Key needs
// a case here, or it is sent as Key_unknown.
Qt::Key qt_key(Key key)
{
    switch (key) {
    case Key::tab: return Qt::Key_Tab;
    case Key::backtab: return Qt::Key_Backtab;
    case Key::enter: return Qt::Key_Return;
    case Key::keypad_enter: return Qt::Key_Enter;
    case Key::escape: return Qt::Key_Escape;
    case Key::space: return Qt::Key_Space;
    case Key::up: return Qt::Key_Up;
    case Key::down: return Qt::Key_Down;
    case Key::end: return Qt::Key_End;
    case Key::shift: return Qt::Key_Shift;
    case Key::alt: return Qt::Key_Alt;
    case Key::f4: return Qt::Key_F4;
    case Key::f10: return Qt::Key_F10;
    case Key::a: return Qt::Key_A;
    case Key::x: return Qt::Key_X;
    }
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers qt_modifiers(Modifiers modifiers)
{
    Qt::KeyboardModifiers qt = Qt::NoModifier;
    if (modifiers.shift)
        qt |= Qt::ShiftModifier;
    if (modifiers.alt)
        qt |= Qt::AltModifier;
    return qt;
}

// An item view gets its mouse events through its viewport, and visualRect gives positions in the
// viewport's coordinates, so clicks at such points must be sent there and not to the view itself.
QWidget* viewport_of(HWND list)
{
    QListView* view = list_view_of(list);
    return view ? view->viewport() : nullptr;
}

}  // namespace

QListView* list_view_of(HWND hwnd) { return qobject_cast<QListView*>(widget_of(hwnd)); }

void key_click(QWidget* widget, Key key, Modifiers modifiers)
{
    QTest::keyClick(widget, qt_key(key), qt_modifiers(modifiers));
}

void press(HWND hwnd, Key key, Modifiers modifiers)
{
    if (QWidget* widget = widget_of(hwnd))
        key_click(widget, key, modifiers);
}

bool press_in_focus(Key key, Modifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        return false;
    key_click(target, key, modifiers);
    return true;
}

void type(HWND hwnd, const std::string& text)
{
    // Sends a key press and release for each character, so the widget's own key handling, such as
    // a length limit, applies.
    if (QWidget* widget = widget_of(hwnd))
        QTest::keyClicks(widget, QString::fromStdString(text));
}

void select_all(HWND edit)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget_of(edit)))
        field->selectAll();
}

void click(HWND hwnd)
{
    if (QWidget* widget = widget_of(hwnd))
        QTest::mouseClick(widget, Qt::LeftButton);
}

void click_in_list(HWND list, POINT at)
{
    if (QWidget* viewport = viewport_of(list))
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
}

void double_click_in_list(HWND list, POINT at)
{
    if (QWidget* viewport = viewport_of(list))
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
}

void close_window(HWND hwnd)
{
    // Sends a close event, which the widget may refuse; the result is not passed on.
    if (QWidget* widget = widget_of(hwnd))
        widget->close();
}

void give_focus(HWND hwnd)
{
    if (QWidget* widget = widget_of(hwnd))
        widget->setFocus();
}

bool has_qt_focus(HWND hwnd)
{
    QWidget* widget = widget_of(hwnd);
    return widget != nullptr && QApplication::focusWidget() == widget;
}

bool activate(HWND hwnd)
{
    QWidget* top = widget_of(hwnd);
    if (top == nullptr)
        return false;
    top->activateWindow();
    // Sets Qt's own idea of the active window as well as asking the window system for it.
    QApplication::setActiveWindow(top);
    // Runs the event loop for up to five seconds; false when the window is still not active.
    return QTest::qWaitForWindowActive(top, 5000);
}

bool modal_open() { return QApplication::activeModalWidget() != nullptr; }

}  // namespace probe

/*
 * Joins the window layer's controls to their Qt widgets. register_control_widgets ties each class
 * name to a factory, update_control_view sends a state change to the function for that kind of
 * control, and finish_dialog_frame prepares the dialog window itself. Keys go the other way: a
 * DialogKeyFilter on the widget turns a Qt key into a virtual key and reports it before the widget
 * sees it.
 */
#include "platform/qt/control_qt.h"

#include "platform/qt/accessible_list.h"
#include "platform/qt/atspiselection.h"
#include "platform/qt/fixedsize.h"

#include "platform/qt/textfit.h"
#include "platform/user/screenevents.h"
#include "platform/user/vkeys.h"

#include <QKeyEvent>

namespace {

// The keys the window layer handles, as its virtual keys; 0 for any other.
int layer_virtual_key(const QKeyEvent& key)
{
    // Shift is not among these, since Shift+Tab has to reach the layer; the keypad modifier does
    // not matter either.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    default: return 0;
    }
}

// Sits on one widget and reports for one control. A key without a virtual key here takes the
// widget's normal course.
class DialogKeyFilter : public QObject {
public:
    DialogKeyFilter(QObject* parent, HWND control) : QObject(parent), m_control(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShortcutOverride first, so that no shortcut takes the key from the dialog.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const int virtual_key = layer_virtual_key(*key);
        if (virtual_key == 0)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // deliver it to us as a key press
            return true;
        }
        // Qt usually turns Shift+Tab into Key_Backtab, which layer_virtual_key maps to plain
        // VK_TAB, so the direction has to be told through this flag.
        const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        // True ends the event here; false, when the layer leaves the key, lets the widget have it.
        return winuser::report_key(m_control, virtual_key, shift);
    }

private:
    HWND m_control;
};

}  // namespace

void route_dialog_keys(QWidget* widget, HWND control)
{
    // The widget is the filter's parent and deletes it.
    widget->installEventFilter(new DialogKeyFilter(widget, control));
}

void register_control_widgets()
{
    screen::install_accessible_factory();
    screen::register_widget_factory("BUTTON", make_push_button);
    screen::register_widget_factory("LISTBOX", make_list_box);
    screen::register_widget_factory("EDIT", make_edit);
    screen::register_widget_factory("STATIC", make_static_text);
    screen::register_widget_factory("BorBtn", make_borbtn);
}

void update_control_view(HWND control, const port::ControlState& state, port::ControlUpdate update)
{
    QWidget* widget = screen::widget_for(control);
    if (widget == nullptr)
        return;
    switch (state.kind) {
    case port::ControlKind::push_button: update_push_button(widget, state, update); break;
    case port::ControlKind::list_box: update_list_box(widget, state, update); break;
    case port::ControlKind::edit: update_edit(widget, state, update); break;
    case port::ControlKind::label: update_static_text(widget, state); break;
    // Pictures arrive through show_control_bitmap, so there is nothing to copy from the state.
    case port::ControlKind::picture: break;
    }
}

void finish_dialog_frame(HWND dialog)
{
    QWidget* widget = screen::widget_for(dialog);
    if (widget == nullptr)
        return;
    // Holds the size the widget has at this moment, so the dialog must already have its final
    // size.
    screen::hold_fixed_size(widget, widget->size());
    widget->setProperty(screen::dialog_window_property, true);
    screen::serve_atspi_selection();  // before a reader can meet the dialog's lists
    route_dialog_keys(widget, dialog);
    screen::fit_static_texts(dialog);
}

/*
 * Makes the push button widget for a control and later copies its text and default state from the
 * control state; clicks go the other way, as reports to the window layer.
 */
#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"
#include "platform/user/screenevents.h"

#include <QPushButton>

QWidget* make_push_button(const port::NativeSpec& spec, QWidget* parent)
{
    auto* button = new QPushButton(screen::to_qstring(spec.control->text.c_str()), parent);
    button->setDefault(spec.control->button.is_default);
    button->setAutoDefault(false);  // which button is the default is the dialog manager's business
    // Without WS_TABSTOP the button can still take the focus by a click, but not by Tab.
    button->setFocusPolicy((spec.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    const HWND control = spec.hwnd;
    QObject::connect(button, &QPushButton::clicked, button,
                     [control] { winuser::report_clicked(control); });
    route_dialog_keys(button, control);
    return button;
}

void update_push_button(QWidget* widget, const port::ControlState& state, port::ControlUpdate update)
{
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button == nullptr)
        return;
    // Other kinds of change are ignored here.
    if (update.what == port::ControlChange::text)
        button->setText(screen::to_qstring(state.text.c_str()));
    else if (update.what == port::ControlChange::default_state)
        button->setDefault(state.button.is_default);
}

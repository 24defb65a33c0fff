#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QPushButton>

QWidget* make_push_button(HWND control, QWidget* parent, const CREATESTRUCT& create)
{
    const DWORD style = static_cast<DWORD>(create.style);
    auto* button = new QPushButton(screen::to_qstring(create.lpszName), parent);
    button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button->setAutoDefault(false);  // Enter is the dialog's business, not the button's
    button->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    QObject::connect(button, &QPushButton::clicked, button,
                     [control] { report_notification(control, BN_CLICKED); });
    route_dialog_keys(button, control);
    return button;
}

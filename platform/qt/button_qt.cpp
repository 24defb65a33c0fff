#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QPushButton>

QWidget* make_push_button(QWidget* host, HWND control, DWORD style, const QString& text)
{
    auto* button = new QPushButton(text, host);
    button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button->setAutoDefault(false);  // Enter is the dialog's business, not the button's
    QObject::connect(button, &QPushButton::clicked, button,
                     [control] { report_notification(control, BN_CLICKED); });
    return button;
}

#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QLabel>

QWidget* make_static_text(HWND, QWidget* parent, const CREATESTRUCT& create)
{
    const DWORD style = static_cast<DWORD>(create.style);
    auto* label = new QLabel(screen::to_qstring(create.lpszName), parent);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((style & 0x3) == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if ((style & 0x3) == SS_RIGHT)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(true);  // a left, centred or right static breaks its lines at words
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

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
    // A static breaks its text at words when it has room for more than one line; in a
    // one-line static a word that does not fit is cut at the edge rather than lost.
    label->setWordWrap(create.cy >= 2 * label->fontMetrics().height());
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

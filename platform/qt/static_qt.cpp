#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QLabel>

QWidget* make_static_text(const port::NativeSpec& spec, QWidget* parent)
{
    auto* label = new QLabel(screen::to_qstring(spec.control->text.c_str()), parent);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((spec.style & 0x3) == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if ((spec.style & 0x3) == SS_RIGHT)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    // A static breaks its text at words when it has room for more than one line; in a
    // one-line static a word that does not fit is cut at the edge rather than lost.
    label->setWordWrap(spec.rect.bottom - spec.rect.top >= 2 * label->fontMetrics().height());
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void update_static_text(QWidget* widget, const port::ControlState& state)
{
    auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && label->pixmap().isNull())
        label->setText(screen::to_qstring(state.text.c_str()));
}

#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* host, HWND control) : QLineEdit(host), m_control(control) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        report_notification(m_control, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        report_notification(m_control, EN_KILLFOCUS);
    }

private:
    HWND m_control;
};

}  // namespace

QWidget* make_edit(QWidget* host, HWND control, DWORD style, const QString& text)
{
    auto* edit = new EditWidget(host, control);
    edit->setText(text);
    constexpr DWORD border = 0x00800000;  // WS_BORDER
    edit->setFrame(style & border);
    if ((style & 0x3) == ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if ((style & 0x3) == ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(style & ES_READONLY);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [control] { report_notification(control, EN_CHANGE); });
    return edit;
}

void native_edit_limit(HWND control, int characters)
{
    ControlRecord* record = find_control(control);
    auto* edit = record ? qobject_cast<QLineEdit*>(record->widget.data()) : nullptr;
    if (edit == nullptr)
        return;
    constexpr int largest = 30000;  // what a single-line field holds without a limit
    edit->setMaxLength(characters <= 0 || characters > largest ? largest : characters);
}

void native_edit_replace_selection(HWND control, const char* text)
{
    ControlRecord* record = find_control(control);
    auto* edit = record ? qobject_cast<QLineEdit*>(record->widget.data()) : nullptr;
    if (edit != nullptr)
        edit->insert(text_from_bytes(text));  // replaces the selection, honours the limit
}

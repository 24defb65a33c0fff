#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* parent, HWND control) : QLineEdit(parent), m_control(control) {}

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

QWidget* make_edit(HWND control, QWidget* parent, const CREATESTRUCT& create)
{
    const DWORD style = static_cast<DWORD>(create.style);
    auto* edit = new EditWidget(parent, control);
    edit->setText(screen::to_qstring(create.lpszName));
    edit->setFrame(style & WS_BORDER);
    edit->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    if ((style & 0x3) == ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if ((style & 0x3) == ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(style & ES_READONLY);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [control] { report_notification(control, EN_CHANGE); });
    route_dialog_keys(edit, control);
    return edit;
}

void native_edit_limit(HWND control, int characters)
{
    auto* edit = control_widget<QLineEdit>(control);
    if (edit == nullptr)
        return;
    constexpr int largest = 30000;  // what a single-line field holds without a limit
    edit->setMaxLength(characters <= 0 || characters > largest ? largest : characters);
}

void native_edit_replace_selection(HWND control, const char* text)
{
    auto* edit = control_widget<QLineEdit>(control);
    if (edit != nullptr)
        edit->insert(screen::to_qstring(text));  // replaces the selection, honours the limit
}

void native_edit_select(HWND control, int start, int end)
{
    auto* edit = control_widget<QLineEdit>(control);
    if (edit == nullptr)
        return;
    const int length = static_cast<int>(edit->text().size());
    start = std::clamp(start, 0, length);
    end = (end < 0 || end > length) ? length : end;
    edit->setSelection(start, std::max(end - start, 0));
}

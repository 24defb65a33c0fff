#include "platform/qt/control_qt.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

ControlNotifyHandler notify_handler = nullptr;
DialogKeyHandler key_handler = nullptr;

constexpr int vk_tab = 0x09;
constexpr int vk_return = 0x0D;
constexpr int vk_escape = 0x1B;

// Tab, Shift+Tab (Qt's Backtab), Return, the keypad's Enter and Escape, without Ctrl or Alt.
int dialog_virtual_key(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk_tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk_return;
    case Qt::Key_Escape: return vk_escape;
    default: return 0;
    }
}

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
        const int virtual_key = dialog_virtual_key(*key);
        if (virtual_key == 0 || key_handler == nullptr)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // deliver it to us as a key press
            return true;
        }
        const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        return key_handler(m_control, virtual_key, shift);
    }

private:
    HWND m_control;
};

}  // namespace

void report_notification(HWND control, WORD code)
{
    if (notify_handler != nullptr)
        notify_handler(control, code);
}

void route_dialog_keys(QWidget* widget, HWND control)
{
    widget->installEventFilter(new DialogKeyFilter(widget, control));
}

void register_control_widgets(ControlNotifyHandler notify, DialogKeyHandler keys)
{
    notify_handler = notify;
    key_handler = keys;
    screen::register_widget_factory("BUTTON", make_push_button);
    screen::register_widget_factory("LISTBOX", make_list_box);
    screen::register_widget_factory("EDIT", make_edit);
    screen::register_widget_factory("STATIC", make_static_text);
    screen::register_widget_factory("BorBtn", make_borbtn);
}

void native_control_set_text(HWND control, const char* text)
{
    QWidget* widget = screen::widget_for(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(screen::to_qstring(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(screen::to_qstring(text));
    else if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        label->setText(screen::to_qstring(text));
}

std::string native_control_text(HWND control)
{
    QWidget* widget = screen::widget_for(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return screen::to_bytes(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return screen::to_bytes(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return screen::to_bytes(label->text());
    return {};
}

void native_dialog_frame(HWND dialog)
{
    QWidget* widget = screen::widget_for(dialog);
    if (widget == nullptr)
        return;
    widget->setFixedSize(widget->size());
    route_dialog_keys(widget, dialog);
}

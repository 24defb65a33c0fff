/*
 * Builds an application-modal QMessageBox from a spec, runs it until it closes and translates the
 * clicked button back into the caller's id.
 */
#include "platform/qt/messagebox_qt.h"

#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon qt_icon(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::stop: return QMessageBox::Critical;
    case MessageBoxIcon::question: return QMessageBox::Question;
    case MessageBoxIcon::exclamation: return QMessageBox::Warning;
    case MessageBoxIcon::information: return QMessageBox::Information;
    case MessageBoxIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int native_message_box(const MessageBoxSpec& spec)
{
    // An empty button list must stop here, because the default button is taken from ids by index
    // below. That index must also be less than the number of buttons.
    if (!screen::screen_running() || spec.buttons.empty())
        return 0;
    QWidget* owner = spec.owner != nullptr ? screen::widget_for(spec.owner) : nullptr;
    // The owner may be a control inside a window, so its top-level window becomes the parent.
    QMessageBox box(qt_icon(spec.icon), screen::to_qstring(spec.caption.c_str()),
                    screen::to_qstring(spec.text.c_str()), QMessageBox::NoButton,
                    owner != nullptr ? owner->window() : nullptr);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);  // a file name is never taken for markup
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const MessageBoxButton& button : spec.buttons) {
        // A lone button keeps the accept role even when it carries the escape id, yet it still
        // becomes the escape button below.
        const bool escapes = button.id == spec.escape_id && spec.buttons.size() > 1;
        QPushButton* made = box.addButton(screen::to_qstring(button.label),
                                          escapes ? QMessageBox::RejectRole
                                                  : QMessageBox::AcceptRole);
        ids.emplace_back(made, button.id);
        if (button.id == spec.escape_id)
            box.setEscapeButton(made);
    }
    box.setDefaultButton(static_cast<QPushButton*>(ids[spec.default_index].first));
    // exec runs its own event loop, so other events are handled before it returns.
    box.exec();
    for (const auto& [button, id] : ids)
        if (button == box.clickedButton())
            return id;
    // Closing without a click on a listed button counts as escape.
    return spec.escape_id;
}

/*
 * Works on the application's active modal widget, provided it is a QMessageBox, and looks it up
 * anew on each call. Reading copies the box into plain strings; the calls that answer it do
 * nothing when no box is open. Because a box runs its own loop, these calls have to come from
 * inside that loop, for example from a timer.
 */
#include "platform/qt/probe/messagebox.h"

#include "platform/qt/probe/qtwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace probe {
namespace {

// Null both when nothing is modal and when the modal window is of another kind.
QMessageBox* open_box() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

MessageBoxIcon icon_of(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return MessageBoxIcon::stop;
    case QMessageBox::Question: return MessageBoxIcon::question;
    case QMessageBox::Warning: return MessageBoxIcon::exclamation;
    case QMessageBox::Information: return MessageBoxIcon::information;
    case QMessageBox::NoIcon: break;
    }
    return MessageBoxIcon::none;
}

}  // namespace

bool message_box_open() { return open_box() != nullptr; }

std::optional<BoxView> shown_message_box()
{
    QMessageBox* box = open_box();
    // A box can be modal before it is visible, so message_box_open may be true while this still
    // gives nothing.
    if (box == nullptr || !box->isVisible())
        return std::nullopt;
    BoxView view{box->windowTitle().toStdString(), box->text().toStdString(), icon_of(box->icon()), {}, {}};
    for (QAbstractButton* button : box->buttons())
        view.buttons.push_back(button->text().toStdString());
    if (box->defaultButton() != nullptr)
        view.default_button = box->defaultButton()->text().toStdString();
    return view;
}

void press_in_box(Key key)
{
    if (QMessageBox* box = open_box())
        key_click(box, key);
}

void click_box_button(const std::string& label)
{
    QMessageBox* box = open_box();
    if (box == nullptr)
        return;
    for (QAbstractButton* button : box->buttons())
        if (button->text().toStdString() == label)
            button->click();
}

void accept_box()
{
    if (QMessageBox* box = open_box())
        box->accept();
}

void end_box(int result)
{
    // done closes the box and makes its exec return this result, with no button clicked.
    if (QMessageBox* box = open_box())
        box->done(result);
}

}  // namespace probe

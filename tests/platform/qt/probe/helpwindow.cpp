/*
 * Finds the help window by its content: the first visible top-level widget with a QTextBrowser
 * somewhere below it. Nothing is kept between calls, so each one searches again and sees the
 * windows as they are then.
 */
#include "platform/qt/probe/helpwindow.h"

#include "platform/qt/probe/qtwidget.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

namespace probe {
namespace {

// The visible window that holds a page, and the page.
QWidget* help_window()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->findChild<QTextBrowser*>() != nullptr)
            return top;
    }
    return nullptr;
}

QTextBrowser* help_page()
{
    QWidget* window = help_window();
    return window ? window->findChild<QTextBrowser*>() : nullptr;
}

}  // namespace

std::optional<HelpView> shown_help_window()
{
    QWidget* window = help_window();
    if (window == nullptr)
        return std::nullopt;
    // The id is the widget's address, good for comparing only. The page needs no null check
    // because help_window returns only windows that have one.
    return HelpView{reinterpret_cast<std::uintptr_t>(window), window->windowTitle().toStdString(),
                    window->findChild<QTextBrowser*>()->toPlainText().toStdString(),
                    window->parentWidget() != nullptr, box_of(window->frameGeometry()),
                    box_of(window->screen()->availableGeometry())};
}

void press_in_help_window(Key key)  // where the keys go: the page
{
    if (QTextBrowser* page = help_page())
        key_click(page, key);
}

}  // namespace probe

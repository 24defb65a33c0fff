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

bool help_window_open() { return help_window() != nullptr; }

std::uintptr_t help_window_id() { return reinterpret_cast<std::uintptr_t>(help_window()); }

std::string help_window_title()
{
    QWidget* window = help_window();
    return window ? window->windowTitle().toStdString() : std::string();
}

std::string help_window_text()
{
    QTextBrowser* page = help_page();
    return page ? page->toPlainText().toStdString() : std::string();
}

bool help_window_has_parent()
{
    QWidget* window = help_window();
    return window != nullptr && window->parentWidget() != nullptr;
}

Box help_window_frame()
{
    QWidget* window = help_window();
    return window ? box_of(window->frameGeometry()) : Box{};
}

Box help_window_screen()
{
    QWidget* window = help_window();
    return window ? box_of(window->screen()->availableGeometry()) : Box{};
}

void press_in_help_window(Key key)  // where the keys go: the page
{
    if (QTextBrowser* page = help_page())
        key_click(page, key);
}

}  // namespace probe

#include "platform/qt/probe/helpwindow.h"

#include "platform/qt/probe/qtwidget.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

namespace probe {
namespace {

QTextBrowser* help_window()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible())
            return browser;
    }
    return nullptr;
}

}  // namespace

bool help_window_open() { return help_window() != nullptr; }

std::uintptr_t help_window_id() { return reinterpret_cast<std::uintptr_t>(help_window()); }

std::string help_window_title()
{
    QTextBrowser* browser = help_window();
    return browser ? browser->windowTitle().toStdString() : std::string();
}

std::string help_window_text()
{
    QTextBrowser* browser = help_window();
    return browser ? browser->toPlainText().toStdString() : std::string();
}

bool help_window_has_parent()
{
    QTextBrowser* browser = help_window();
    return browser != nullptr && browser->parentWidget() != nullptr;
}

Box help_window_frame()
{
    QTextBrowser* browser = help_window();
    return browser ? box_of(browser->frameGeometry()) : Box{};
}

Box help_window_screen()
{
    QTextBrowser* browser = help_window();
    return browser ? box_of(browser->screen()->availableGeometry()) : Box{};
}

void press_in_help_window(Key key)
{
    if (QTextBrowser* browser = help_window())
        key_click(browser, key);
}

}  // namespace probe

#include "platform/qt/helpviewer.h"

#include "platform/qt/fixedsize.h"
#include "platform/qt/helpplacement.h"
#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The size the window asks for at 96 dpi, and the least that still shows a page.
constexpr int wanted_width = 560;
constexpr int wanted_height = 480;
constexpr int least_width = 240;
constexpr int least_height = 160;

class HelpBrowser : public QTextBrowser {
protected:
    void keyPressEvent(QKeyEvent* key) override
    {
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(key);
    }
};

QPointer<QTextBrowser>& viewer()
{
    static QPointer<QTextBrowser> window;
    return window;
}

QTextBrowser* open_viewer()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    if (!viewer()) {
        auto* browser = new HelpBrowser;  // top level: it never blocks or follows the caller
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setOpenExternalLinks(false);
        browser->resize(wanted_width, wanted_height);
        viewer() = browser;
    }
    return viewer();
}

RECT to_rect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Beside the owner's window, frame included; the help window's own frame is not known
// before it is mapped, so it is taken to be like the owner's.
void place_beside(QTextBrowser* browser, HWND owner)
{
    QWidget* widget = owner ? screen::widget_for(owner) : nullptr;
    if (widget == nullptr || !widget->window()->isVisible())
        return;
    QWidget* window = widget->window();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const int frame_x = frame.width() - inner.width();
    const int frame_y = frame.height() - inner.height();
    const double scale = browser->logicalDpiY() / 96.0;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const RECT outer = screen::place_help_window(
        {to_rect(frame), to_rect(screen->availableGeometry()),
         static_cast<int>(wanted_width * scale) + frame_x, static_cast<int>(wanted_height * scale) + frame_y,
         static_cast<int>(least_width * scale) + frame_x, static_cast<int>(least_height * scale) + frame_y});
    browser->resize(outer.right - outer.left - frame_x, outer.bottom - outer.top - frame_y);
    browser->move(outer.left, outer.top);  // a window's position is its frame's
}

void bring_up(QTextBrowser* browser, const QString& title, HWND owner)
{
    browser->setWindowTitle(title);
    if (!browser->isVisible()) {
        place_beside(browser, owner);  // an open one stays where the user has put it
        screen::hold_fixed_size(browser, browser->size());
    }
    browser->show();
    browser->raise();
    browser->activateWindow();
}

}  // namespace

bool help_viewer_show_page(const std::string& host_path, HWND owner)
{
    const QString path = screen::to_qstring(host_path.c_str());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    QTextBrowser* browser = open_viewer();
    if (browser == nullptr)
        return false;
    browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    const QString title = browser->documentTitle();
    bring_up(browser, title.isEmpty() ? QFileInfo(path).fileName() : title, owner);
    return true;
}

void help_viewer_show_message(const std::string& title, const std::string& text, HWND owner)
{
    QTextBrowser* browser = open_viewer();
    if (browser == nullptr)
        return;
    browser->setPlainText(screen::to_qstring(text.c_str()));
    bring_up(browser, screen::to_qstring(title.c_str()), owner);
}

void help_viewer_close()
{
    if (viewer())
        viewer()->close();  // deletes it (WA_DeleteOnClose) once control returns to Qt
}

std::string help_viewer_title()
{
    return viewer() ? screen::to_bytes(viewer()->windowTitle()) : std::string();
}

bool help_viewer_visible() { return viewer() && viewer()->isVisible(); }

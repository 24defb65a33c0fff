#include "platform/qt/helpviewer.h"

#include "platform/qt/fixedsize.h"
#include "platform/qt/helpplacement.h"
#include "platform/qt/qtstrings.h"
#include "platform/qt/qtwindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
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

// The help window: a main window that holds the page, so that assistive technologies meet a
// frame with the page's text inside it, as in other programs' help.
class HelpWindow : public QMainWindow {
public:
    HelpWindow() : m_browser(new QTextBrowser(this))
    {
        setCentralWidget(m_browser);
        m_browser->setOpenExternalLinks(false);
        setFocusProxy(m_browser);
    }

    QTextBrowser* browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent* key) override  // what the page leaves: Escape among them
    {
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QMainWindow::keyPressEvent(key);
    }

private:
    QTextBrowser* m_browser;
};

QPointer<HelpWindow>& viewer()
{
    static QPointer<HelpWindow> window;
    return window;
}

HelpWindow* open_viewer()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    if (!viewer()) {
        auto* window = new HelpWindow;  // top level: it never blocks or follows the caller
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(wanted_width, wanted_height);
        viewer() = window;
    }
    return viewer();
}

RECT to_rect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Beside the owner's window, frame included; the help window's own frame is not known
// before it is mapped, so it is taken to be like the owner's.
void place_beside(HelpWindow* help, HWND owner)
{
    QWidget* widget = owner ? screen::widget_for(owner) : nullptr;
    if (widget == nullptr || !widget->window()->isVisible())
        return;
    QWidget* window = widget->window();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const int frame_x = frame.width() - inner.width();
    const int frame_y = frame.height() - inner.height();
    const double scale = help->logicalDpiY() / 96.0;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const RECT outer = screen::place_help_window(
        {to_rect(frame), to_rect(screen->availableGeometry()),
         static_cast<int>(wanted_width * scale) + frame_x, static_cast<int>(wanted_height * scale) + frame_y,
         static_cast<int>(least_width * scale) + frame_x, static_cast<int>(least_height * scale) + frame_y});
    help->resize(outer.right - outer.left - frame_x, outer.bottom - outer.top - frame_y);
    help->move(outer.left, outer.top);  // a window's position is its frame's
}

void bring_up(HelpWindow* help, const QString& title, HWND owner)
{
    help->setWindowTitle(title);
    if (!help->isVisible()) {
        place_beside(help, owner);  // an open one stays where the user has put it
        screen::hold_fixed_size(help, help->size());
    }
    help->show();
    help->raise();
    help->activateWindow();
    help->browser()->setFocus();
}

}  // namespace

bool help_viewer_show_page(const std::string& host_path, HWND owner)
{
    const QString path = screen::to_qstring(host_path.c_str());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    HelpWindow* help = open_viewer();
    if (help == nullptr)
        return false;
    help->browser()->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    const QString title = help->browser()->documentTitle();
    bring_up(help, title.isEmpty() ? QFileInfo(path).fileName() : title, owner);
    return true;
}

void help_viewer_show_message(const std::string& title, const std::string& text, HWND owner)
{
    HelpWindow* help = open_viewer();
    if (help == nullptr)
        return;
    help->browser()->setPlainText(screen::to_qstring(text.c_str()));
    bring_up(help, screen::to_qstring(title.c_str()), owner);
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

#include "platform/qt/helpviewer.h"

#include "platform/qt/qtstrings.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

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
        auto* browser = new QTextBrowser;  // top level: it never blocks or follows the caller
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setOpenExternalLinks(false);
        browser->resize(560, 480);
        viewer() = browser;
    }
    return viewer();
}

void bring_up(QTextBrowser* browser, const QString& title)
{
    browser->setWindowTitle(title);
    browser->show();
    browser->raise();
    browser->activateWindow();
}

}  // namespace

bool help_viewer_show_page(const std::string& host_path)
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
    bring_up(browser, title.isEmpty() ? QFileInfo(path).fileName() : title);
    return true;
}

void help_viewer_show_message(const std::string& title, const std::string& text)
{
    QTextBrowser* browser = open_viewer();
    if (browser == nullptr)
        return;
    browser->setPlainText(screen::to_qstring(text.c_str()));
    bring_up(browser, screen::to_qstring(title.c_str()));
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

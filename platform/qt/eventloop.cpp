#include "platform/qt/screen.h"

#include "platform/kernel/errorstream.h"
#include "platform/qt/appidentity.h"
#include "platform/qt/drawingthreads.h"
#include "platform/qt/scalepolicy.h"
#include "platform/qt/sessionbus.h"
#include "platform/qt/wholepixels.h"
#include "platform/qt/showrole.h"
#include "platform/user/port/loopsignal.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace screen {
namespace {

bool has_env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt ends the process when its platform cannot start (or its display goes away later); a
// program must rather say why and end with the framework's status for a main window that
// could not be made. A display that goes away while the program runs is told in the program's
// own words instead of Qt's, and Qt then ends the process with status 1 as it always does.
// Every line goes through the error stream, so a full or closed standard error never holds
// the program up.
bool starting = false;

bool display_went_away(const QString& text)
{
    return text.startsWith(QLatin1String("The X11 connection broke"))
        || text.startsWith(QLatin1String("The Wayland connection broke"))
        || text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void report_in_our_words(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::string program = application_identity();
    if (type == QtFatalMsg) {
        write_error_line(program + (starting ? ": cannot start the screen: " : ": the screen failed: ")
                         + text.toLocal8Bit().constData());
        _exit(253);  // the old framework's status -3 as an exit code
    }
    if (display_went_away(text)) {
        write_error_line(program + ": the display went away");
        return;
    }
    // Qt's own words, said as the program's: a user sees which program wrote the line.
    write_error_line(program + ": " + qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

// Only the X11 case can be asked without Qt: a display that does not answer would make Qt
// end the process. The asking connection stays open until Qt has its own, since a server
// whose last client leaves resets itself, refusing connections meanwhile. It is a bare
// connection: its one round trip is all the question needs.
xcb_connection_t* asking_connection = nullptr;

Result<void> configured_display()
{
    // a saver draws into a window of the X server, whatever the desktop's platform
    const bool x11_only = show_role() == ShowRole::saver;
    if (!x11_only && (has_env("QT_QPA_PLATFORM") || has_env("WAYLAND_DISPLAY")))
        return {};
    if (!has_env("DISPLAY"))
        return Refusal(Refusal::Kind::unavailable,
                       "cannot open the display: is DISPLAY or WAYLAND_DISPLAY set?");
    asking_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(asking_connection)) {
        xcb_disconnect(asking_connection);
        asking_connection = nullptr;
        return Refusal(Refusal::Kind::unavailable,
                       std::string("cannot open the display ") + std::getenv("DISPLAY")
                           + ": is the X server running, and may this user connect to it?");
    }
    return {};
}

// Under a low limit on open descriptors a window's shared-memory image could not be had (its
// descriptor is refused), and Qt would wait without end for the server's answer that never
// arrives, with the window never drawn. There the images go over the connection instead:
// slower for large windows, but never a wait on a descriptor.
void images_without_descriptors_under_a_low_limit()
{
    constexpr rlim_t low_limit = 64;
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < low_limit
        && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

port::LoopSignal& no_qt_signal()  // the loop's waiting before Qt runs (or without a display)
{
    static port::LoopSignal signal;
    return signal;
}

}  // namespace

Result<void> screen_start()
{
    if (QCoreApplication::instance() != nullptr) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return Refusal(Refusal::Kind::unavailable, "the program runs Qt without widgets");
        return {};
    }
    if (Result<void> display = configured_display(); !display.ok())
        return display;
    if (show_role() == ShowRole::saver)
        qputenv("QT_QPA_PLATFORM", "xcb");
    never_launch_a_session_bus();
    qInstallMessageHandler(report_in_our_words);
    if (Result<void> threads = prepare_drawing_threads(); !threads.ok())
        return threads;
    images_without_descriptors_under_a_low_limit();
    // the command line is the program's own, never options for Qt
    static int argc = 1;
    static std::string name = application_identity();
    static char* argv[] = {name.data(), nullptr};
    choose_scale_rounding();
    starting = true;
    static QApplication* application = new QApplication(argc, argv);
    starting = false;
    apply_application_identity();
    if (asking_connection != nullptr) {
        xcb_disconnect(asking_connection);
        asking_connection = nullptr;
    }
    application->setQuitOnLastWindowClosed(false);
    return {};
}

bool screen_running()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool on_wayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

RECT screen_geometry()
{
    QScreen* primary = screen_running() ? QGuiApplication::primaryScreen() : nullptr;
    if (primary == nullptr)
        return RECT{0, 0, 640, 480};
    const QRect area = primary->geometry();
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

RECT covering_screen_geometry()
{
    QScreen* primary = screen_running() ? QGuiApplication::primaryScreen() : nullptr;
    if (primary == nullptr)
        return RECT{0, 0, 640, 480};
    const QRect area = primary->geometry();
    const QSize pixels = covering_surface_size(area.size(), primary->devicePixelRatio());
    return RECT{area.left(), area.top(), area.left() + pixels.width(), area.top() + pixels.height()};
}

void pump_events()
{
    if (!screen_running())
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void wait_for_events(int timeout_ms)
{
    if (!screen_running()) {
        no_qt_signal().wait(timeout_ms);
        return;
    }
    if (timeout_ms == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    if (timeout_ms > 0)
        deadline.start(timeout_ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void wake_event_loop()
{
    if (!screen_running()) {
        no_qt_signal().wake();
        return;
    }
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())->wakeUp();
}

}  // namespace screen

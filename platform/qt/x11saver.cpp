#include "platform/qt/x11saver.h"

#include <QTimer>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <algorithm>

namespace screen {
namespace {

constexpr int shortest_reset_ms = 250;
constexpr int longest_reset_ms = 10000;

// Suspension came with version 1.1 of the extension.
bool can_suspend(Display* display)
{
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    return XScreenSaverQueryExtension(display, &event_base, &error_base)
        && XScreenSaverQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 1));
}

// A quarter of the server's timeout now in force, so a timeout changed during the show is
// followed at the next reset.
int reset_interval_ms(Display* display)
{
    int timeout = 0, interval = 0, prefer_blanking = 0, allow_exposures = 0;
    XGetScreenSaver(display, &timeout, &interval, &prefer_blanking, &allow_exposures);
    if (timeout <= 0)
        return longest_reset_ms;  // the saver is off; a reset now and then costs nothing
    return std::clamp(timeout * 1000 / 4, shortest_reset_ms, longest_reset_ms);
}

}  // namespace

X11SaverHold::X11SaverHold(_XDisplay* display) : m_display(display)
{
    if (can_suspend(m_display)) {
        m_how = How::suspended;
        XScreenSaverSuspend(m_display, True);
        XResetScreenSaver(m_display);  // a saver already running goes now
        XFlush(m_display);
        return;
    }
    m_timer = std::make_unique<QTimer>();
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { reset(); });
    reset();
}

X11SaverHold::~X11SaverHold()
{
    if (m_how == How::suspended) {
        XScreenSaverSuspend(m_display, False);
        XFlush(m_display);
    }
}

void X11SaverHold::reset()
{
    XResetScreenSaver(m_display);
    XFlush(m_display);
    m_timer->start(reset_interval_ms(m_display));
}

}  // namespace screen

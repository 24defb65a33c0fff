#include "platform/qt/screenawake.h"

#include "platform/qt/screen.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QTimer>

#include <X11/Xlib.h>

#include <set>

namespace screen {
namespace {

const char* const service = "org.freedesktop.ScreenSaver";
const char* const object_path = "/org/freedesktop/ScreenSaver";
constexpr int x11_reset_ms = 30000;  // well inside the shortest blanking delay desktops offer

class Awake {
public:
    void hold();
    void release();
    AwakeMethod method() const { return m_method; }

private:
    void inhibit_on_bus();
    void reset_x11();

    AwakeMethod m_method = AwakeMethod::none;
    unsigned m_cookie = 0;
    bool m_cookie_pending = false;
    bool m_release_pending = false;
    QTimer* m_timer = nullptr;
    Display* m_display = nullptr;
};

bool bus_has_service()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(service);
}

void uninhibit(unsigned cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, object_path, service, "UnInhibit");
    call << cookie;
    QDBusConnection::sessionBus().asyncCall(call);  // nothing to wait for; result ignored
}

void Awake::inhibit_on_bus()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, object_path, service, "Inhibit");
    call << QStringLiteral("tavrin") << QStringLiteral("Showing pictures");
    // asynchronous: the show never waits on the bus
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    m_cookie_pending = true;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<unsigned> reply = *w;
        w->deleteLater();
        m_cookie_pending = false;
        if (reply.isError())
            return;
        if (m_release_pending) {
            m_release_pending = false;
            uninhibit(reply.value());
        } else {
            m_cookie = reply.value();
        }
    });
}

void Awake::reset_x11()
{
    if (m_display == nullptr)
        return;
    XResetScreenSaver(m_display);
    XFlush(m_display);
}

void Awake::hold()
{
    if (m_method != AwakeMethod::none)
        return;
    if (bus_has_service()) {
        m_method = AwakeMethod::session_bus;
        inhibit_on_bus();
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr)
        return;
    m_method = AwakeMethod::x11_reset;
    reset_x11();
    m_timer = new QTimer;
    QObject::connect(m_timer, &QTimer::timeout, [this] { reset_x11(); });
    m_timer->start(x11_reset_ms);
}

void Awake::release()
{
    if (m_method == AwakeMethod::session_bus) {
        if (m_cookie_pending)
            m_release_pending = true;
        else
            uninhibit(m_cookie);
        m_cookie = 0;
    } else if (m_method == AwakeMethod::x11_reset) {
        delete m_timer;
        m_timer = nullptr;
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    m_method = AwakeMethod::none;
}

Awake& awake()
{
    static Awake instance;
    return instance;
}

std::set<HWND>& holders()
{
    static std::set<HWND> windows;
    return windows;
}

}  // namespace

void keep_screen_awake(HWND hwnd, bool keep)
{
    if (!screen_running())
        return;
    const bool was_held = !holders().empty();
    if (keep)
        holders().insert(hwnd);
    else
        holders().erase(hwnd);
    if (!was_held && !holders().empty())
        awake().hold();
    else if (was_held && holders().empty())
        awake().release();
}

AwakeMethod screen_awake_method() { return awake().method(); }

}  // namespace screen

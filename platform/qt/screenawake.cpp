#include "platform/qt/screenawake.h"

#include "platform/qt/idleinhibit.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"
#include "platform/qt/sessionbus.h"
#include "platform/qt/x11connection.h"
#include "platform/qt/x11saver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <QGuiApplication>

#include <map>
#include <memory>

namespace screen {
namespace {

const char* const service = "org.freedesktop.ScreenSaver";
const char* const object_path = "/org/freedesktop/ScreenSaver";
// The desktop portal, for desktops (and sandboxes) without the screen-saver service.
const char* const portal_service = "org.freedesktop.portal.Desktop";
const char* const portal_path = "/org/freedesktop/portal/desktop";
const char* const portal_interface = "org.freedesktop.portal.Inhibit";
const char* const request_interface = "org.freedesktop.portal.Request";
constexpr unsigned portal_inhibit_idle = 8;  // the portal's flag for idling (blanking, locking)

class Awake {
public:
    void hold();
    void release();
    AwakeMethod method() const { return m_method; }

private:
    void inhibit_on_bus();
    void inhibit_on_portal();

    AwakeMethod m_method = AwakeMethod::none;
    unsigned m_cookie = 0;
    QString m_request;  // the portal's handle of the inhibition; closing it ends it
    bool m_request_pending = false;
    bool m_cookie_pending = false;
    bool m_release_pending = false;
};

// Which of the two services is there to ask; never asked when no session bus runs.
AwakeMethod bus_method()
{
    if (!session_bus_present())
        return AwakeMethod::none;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr)
        return AwakeMethod::none;
    if (bus.interface()->isServiceRegistered(service))
        return AwakeMethod::session_bus;
    // the portal is usually started on demand: activatable is as good as running
    if (bus.interface()->isServiceRegistered(portal_service)
        || bus.interface()->activatableServiceNames().value().contains(portal_service))
        return AwakeMethod::portal;
    return AwakeMethod::none;
}

void close_request(const QString& handle)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portal_service, handle, request_interface, "Close");
    QDBusConnection::sessionBus().asyncCall(call);  // nothing to wait for; result ignored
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

void Awake::inhibit_on_portal()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portal_service, portal_path, portal_interface, "Inhibit");
    call << QString() << portal_inhibit_idle
         << QVariantMap{{QStringLiteral("reason"), QStringLiteral("Showing pictures")}};
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    m_request_pending = true;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<QDBusObjectPath> reply = *w;
        w->deleteLater();
        m_request_pending = false;
        if (reply.isError())
            return;
        if (m_release_pending) {
            m_release_pending = false;
            close_request(reply.value().path());
        } else {
            m_request = reply.value().path();
        }
    });
}

void Awake::hold()
{
    if (m_method != AwakeMethod::none)
        return;
    m_method = bus_method();
    if (m_method == AwakeMethod::session_bus) {
        inhibit_on_bus();
        return;
    }
    if (m_method == AwakeMethod::portal)
        inhibit_on_portal();
}

void Awake::release()
{
    if (m_method == AwakeMethod::session_bus) {
        if (m_cookie_pending)
            m_release_pending = true;
        else
            uninhibit(m_cookie);
        m_cookie = 0;
    } else if (m_method == AwakeMethod::portal) {
        if (m_request_pending)
            m_release_pending = true;
        else if (!m_request.isEmpty())
            close_request(m_request);
        m_request.clear();
    }
    m_method = AwakeMethod::none;
}

Awake& awake()
{
    static Awake instance;
    return instance;
}

// Each covering window holds its own surface's idle inhibitor (Wayland); the bus and the X
// server are held once for all of them.
std::map<HWND, std::unique_ptr<IdleInhibit>>& holders()
{
    static std::map<HWND, std::unique_ptr<IdleInhibit>> windows;
    return windows;
}

std::unique_ptr<X11SaverHold>& x11_hold()
{
    static std::unique_ptr<X11SaverHold> hold;
    return hold;
}

void hold_everything()
{
    awake().hold();
    // Qt's own connection to the X server: a connection of our own would cost its set-up
    // before the show's first frame, and the server lifts a suspension when it closes.
    if (Display* display = x11_display())
        x11_hold() = std::make_unique<X11SaverHold>(display);
}

void release_everything()
{
    awake().release();
    x11_hold().reset();
}

}  // namespace

void keep_screen_awake(HWND hwnd, bool keep)
{
    if (!screen_running())
        return;
    const bool was_held = !holders().empty();
    if (keep && holders().count(hwnd) == 0)
        holders()[hwnd] = std::make_unique<IdleInhibit>(widget_for(hwnd));
    else if (!keep)
        holders().erase(hwnd);
    if (!was_held && !holders().empty())
        hold_everything();
    else if (was_held && holders().empty())
        release_everything();
}

AwakeMethod screen_awake_method() { return awake().method(); }

DisplayHold display_hold()
{
    if (const auto& x11 = x11_hold())
        return x11->how() == X11SaverHold::How::suspended ? DisplayHold::x11_suspended
                                                           : DisplayHold::x11_reset;
    for (const auto& [hwnd, inhibit] : holders())
        if (inhibit->active())
            return DisplayHold::wayland_inhibit;
    return DisplayHold::none;
}

}  // namespace screen

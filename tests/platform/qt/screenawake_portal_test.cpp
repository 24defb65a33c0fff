// Holding off screen blanking through the desktop portal, on a private session bus that has
// a portal of the test's own and no screen-saver service.
#include "platform/qt/screenawake.h"
#include "support/windowtesting.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace windowtesting;

namespace {

// The fixed object path of the desktop portal; the requests handed out below it are told apart by
// their last part.
const QString desktop_path = QStringLiteral("/org/freedesktop/portal/desktop");

// Inhibit answers with a request below the desktop object; Close on that request ends it.
class RecordingPortal : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    // Returning true tells Qt that the call has been answered here; false leaves it to Qt, which
    // replies with an error. Each handled call is recorded before its reply goes out.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("Inhibit") && message.path() == desktop_path) {
            // Inhibit's arguments are the parent window, the flags and the options, so index 1
            // holds the flags.
            flags.push_back(message.arguments().value(1).toUInt());
            // Counted up before use, so the first request ends in t1.
            const QString request = desktop_path + "/request/t" + QString::number(++requests);
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
            return true;
        }
        if (message.member() == QLatin1String("Close")) {
            closed.push_back(message.path().toStdString());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
    std::vector<unsigned> flags;
    std::vector<std::string> closed;
    int requests = 0;
};

RecordingPortal* portal = nullptr;

class ScreenAwakePortalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string address = start_private_bus();
        ASSERT_FALSE(address.empty());
        // The order matters: the address must be set before Qt first looks for the session bus,
        // and creating a window starts the screen, which the connection below needs.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);  // before Qt touches the bus
        RecordingClass starter;
        DestroyWindow(CreateWindow(starter.name(), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
        // A connection under its own name, separate from the session bus connection of the code
        // under test, so that calls really travel over the bus.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), "portal");
        ASSERT_TRUE(bus.isConnected());
        portal = new RecordingPortal;
        // SubPath also delivers calls to objects below this path; without it Close, which is sent
        // to the request's own path, would never reach the recorder.
        ASSERT_TRUE(bus.registerVirtualObject(desktop_path, portal, QDBusConnection::SubPath));
        // The name is claimed last, so whoever finds the service also finds its object.
        ASSERT_TRUE(bus.registerService("org.freedesktop.portal.Desktop"));
    }
    static void TearDownTestSuite() { stop_private_bus(); }

    RecordingClass cls;
};

}  // namespace

TEST_F(ScreenAwakePortalTest, covering_window_inhibits_idling_through_the_portal_until_it_goes)
{
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_MAXIMIZE, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // The records are not cleared between tests, so the exact count here and the t1 below rely on
    // no earlier Inhibit in this process.
    ASSERT_TRUE(pump_until([] { return portal->flags.size() == 1; }));
    EXPECT_EQ(portal->flags[0], 8u);  // idle
    EXPECT_EQ(screen::screen_awake_method(), screen::AwakeMethod::portal);
    // Lets the Inhibit reply arrive before the window goes, so that this test covers the ordinary
    // order and not the early destruction of the next one.
    pump_pending();
    DestroyWindow(hwnd);
    ASSERT_TRUE(pump_until([] { return portal->closed.size() == 1; }));
    EXPECT_EQ(portal->closed[0], "/org/freedesktop/portal/desktop/request/t1");
    EXPECT_EQ(screen::screen_awake_method(), screen::AwakeMethod::none);
}

TEST_F(ScreenAwakePortalTest, window_gone_before_the_portal_answered_still_closes_its_request)
{
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_MAXIMIZE, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    DestroyWindow(hwnd);  // the Inhibit reply has not come back yet
    ASSERT_TRUE(pump_until([] { return !portal->closed.empty(); }));
    EXPECT_EQ(portal->closed.back(), "/org/freedesktop/portal/desktop/request/t" + std::to_string(portal->requests));
}

// Holding off screen blanking, against a private session bus with a screen-saver service of
// the test's own that records what it is asked.
#include "platform/qt/screenawake.h"
#include "privatebus.h"
#include "support/windowtesting.h"
#include "support/files.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>


#include <string>
#include <vector>

using namespace windowtesting;

namespace {

// Stands in for the desktop's screen-saver service: Inhibit hands out a cookie and UnInhibit gives
// it back, and both are recorded so that the tests can match them up.
class RecordingScreenSaver : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("Inhibit")) {
            inhibits.push_back(message.arguments().value(0).toString().toStdString());
            // The first cookie is 41. The counter is unsigned because the reply takes its D-Bus
            // type from the variant, and the interface defines cookies as unsigned 32-bit numbers.
            connection.send(message.createReply(QVariant::fromValue(++last_cookie)));
            return true;
        }
        if (message.member() == QLatin1String("UnInhibit")) {
            released.push_back(message.arguments().value(0).toUInt());
            connection.send(message.createReply());
            return true;
        }
        return false;
    }
    std::vector<std::string> inhibits;
    std::vector<unsigned> released;
    unsigned last_cookie = 40;
};

// Global so that the captureless lambdas given to pump_until can read it; set once in
// SetUpTestSuite and shared by the tests.
RecordingScreenSaver* service = nullptr;

class ScreenAwakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string address = start_private_bus();
        ASSERT_FALSE(address.empty());
        // before anything in the process touches the session bus
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        RecordingClass starter;  // starts the screen, so Qt's bus connections can be made
        HWND hwnd = CreateWindow(starter.name(), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        DestroyWindow(hwnd);
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), "service");
        ASSERT_TRUE(bus.isConnected());
        service = new RecordingScreenSaver;
        // No SubPath here: a hold is released by its cookie, through the same object, so calls to
        // paths below it are not expected.
        ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/ScreenSaver", service));
        ASSERT_TRUE(bus.registerService("org.freedesktop.ScreenSaver"));
    }
    static void TearDownTestSuite() { stop_private_bus(); }
    // Clears only the records. last_cookie runs on, so a cookie from an earlier test cannot pass
    // for one of this test.
    void SetUp() override
    {
        service->inhibits.clear();
        service->released.clear();
    }
    HWND make(DWORD style)
    {
        return CreateWindow(cls.name(), "", style, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    }
    RecordingClass cls;
};

}  // namespace

TEST_F(ScreenAwakeTest, covering_window_inhibits_blanking_until_it_goes)
{
    HWND hwnd = make(WS_POPUP | WS_MAXIMIZE);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    ASSERT_TRUE(pump_until([] { return service->inhibits.size() == 1; }));
    EXPECT_EQ(service->inhibits[0], "tavrin");
    EXPECT_EQ(screen::screen_awake_method(), screen::AwakeMethod::session_bus);
    // Copied while the hold is in place, to be compared with what UnInhibit receives after the
    // window has gone.
    const unsigned cookie = service->last_cookie;
    // The cookie must have reached the window's side before the window goes; otherwise this would
    // be the case the next test covers.
    pump_pending();
    DestroyWindow(hwnd);
    ASSERT_TRUE(pump_until([] { return service->released.size() == 1; }));
    EXPECT_EQ(service->released[0], cookie);
    EXPECT_EQ(screen::screen_awake_method(), screen::AwakeMethod::none);
}

TEST_F(ScreenAwakeTest, window_gone_before_the_bus_answered_still_releases_its_hold)
{
    HWND hwnd = make(WS_POPUP | WS_MAXIMIZE);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    DestroyWindow(hwnd);  // the Inhibit reply has not come back yet
    // The hold can be released only once its cookie is known, so the late reply still has to be
    // handled after the window is gone, or blanking would stay off.
    ASSERT_TRUE(pump_until([] { return service->released.size() == 1; }));
    EXPECT_EQ(service->inhibits.size(), 1u);
    EXPECT_EQ(service->released[0], service->last_cookie);
}

TEST_F(ScreenAwakeTest, ordinary_windows_leave_blanking_alone)
{
    HWND popup = make(WS_POPUP | WS_VISIBLE);
    HWND captioned = make(WS_OVERLAPPEDWINDOW);
    ShowWindow(captioned, SW_SHOWMAXIMIZED);  // maximized, but not a pop-up covering the screen
    // Proving that nothing was asked needs an end point. Had either earlier window asked, its
    // Inhibit would have arrived before the marker's and the count below would be 2.
    HWND marker = make(WS_POPUP | WS_MAXIMIZE);  // the bus is asked in order: this comes after
    ShowWindow(marker, SW_SHOWMAXIMIZED);
    ASSERT_TRUE(pump_until([] { return !service->inhibits.empty(); }));
    EXPECT_EQ(service->inhibits.size(), 1u);
    for (HWND hwnd : {popup, captioned, marker})
        DestroyWindow(hwnd);
    // Waits for the marker's release so that it is not recorded in a later test, after SetUp has
    // cleared the lists. The outcome is not checked, being no part of this test.
    pump_until([] { return !service->released.empty(); });
}

// End to end on a real X server without a window manager: the maximized pop-up covers the
// screen, and a real key press or click ends the program with status 0.
#include "childprocess.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // -displayfd picks a free display number and prints it once the server is ready
        server = start_child("Xvfb", environment_without({}),
                             {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                             ChildErrors::discarded);
        std::string printed;
        ASSERT_TRUE(wait_until([&] {
            read_child_output(server, printed);
            return printed.find('\n') != std::string::npos;
        })) << "Xvfb did not start";
        display = ":" + printed.substr(0, printed.find('\n'));
    }
    void TearDown() override
    {
        if (server.pid > 0) {
            kill(server.pid, SIGTERM);
            finish_child(server, std::chrono::seconds(10));
        }
    }

    std::vector<std::string> x_environment(bool probe_waits) const
    {
        auto environment = environment_without(
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"});
        environment.push_back("DISPLAY=" + display);
        // no session bus: blanking is held off through the X server itself
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus");
        if (probe_waits)
            environment.push_back("PROBE_WAIT=1");
        return environment;
    }

    // Waits for the probe's line; when it does not come, ends the probe and says what it said.
    static bool printed_its_line(RunningChild& probe, std::string& printed)
    {
        const bool printed_line = wait_until([&] {
            read_child_output(probe, printed);
            return printed.find('\n') != std::string::npos;
        });
        if (!printed_line) {
            const ChildResult ended = finish_child(probe, std::chrono::seconds(1));
            ADD_FAILURE() << "the probe printed nothing; it said: " << ended.err;
        }
        return printed_line;
    }

    std::string tree() const
    {
        return run_child("xwininfo", x_environment(false), std::chrono::seconds(10),
                         {"-root", "-tree"}).out;
    }

    RunningChild server;
    std::string display;
};

}  // namespace

TEST_F(XvfbTest, covering_window_fills_the_screen_and_a_key_or_click_ends_the_program)
{
    struct Case {
        const char* name;
        std::vector<std::string> xdotool;
    };
    const Case cases[] = {
        {"key press", {"key", "a"}},
        {"left click", {"click", "1"}},
    };
    for (const Case& c : cases) {
        RunningChild probe = start_child(test_bin_folder() + "/coverprobe", x_environment(true));
        std::string printed;
        ASSERT_TRUE(printed_its_line(probe, printed)) << c.name;
        EXPECT_NE(printed.find("window 0 0 1024 768"), std::string::npos) << printed;
        EXPECT_NE(printed.find("origin 192 144"), std::string::npos) << printed;
        EXPECT_NE(printed.find("awake 2"), std::string::npos) << "X11 screen-saver resets: " << printed;
        std::string windows;
        EXPECT_TRUE(wait_until([&] {
            windows = tree();
            for (std::size_t at = windows.find("\"Probe\""); at != std::string::npos;
                 at = windows.find("\"Probe\"", at + 1)) {
                const std::size_t end = windows.find('\n', at);
                if (windows.substr(at, end - at).find("1024x768+0+0") != std::string::npos)
                    return true;
            }
            return false;
        })) << c.name << ": no window covers the screen\n" << windows;
        run_child("xdotool", x_environment(false), std::chrono::seconds(10), {"mousemove", "500", "400"});
        run_child("xdotool", x_environment(false), std::chrono::seconds(10), c.xdotool);
        const ChildResult ended = finish_child(probe, std::chrono::seconds(20));
        EXPECT_TRUE(ended.finished) << c.name << ": the program did not end";
        EXPECT_EQ(ended.exit_code, 0) << c.name << ": " << ended.err;
    }
}

TEST_F(XvfbTest, display_that_goes_away_ends_the_program_with_a_reason)
{
    RunningChild probe = start_child(test_bin_folder() + "/coverprobe", x_environment(true));
    std::string printed;
    ASSERT_TRUE(printed_its_line(probe, printed));
    kill(server.pid, SIGKILL);
    finish_child(server, std::chrono::seconds(10));
    const ChildResult ended = finish_child(probe, std::chrono::seconds(20));
    EXPECT_TRUE(ended.finished) << "the program hung on a lost display";
    EXPECT_NE(ended.exit_code, 0) << ended.err;
    EXPECT_NE(ended.err.find("X11 connection"), std::string::npos) << ended.err;
}

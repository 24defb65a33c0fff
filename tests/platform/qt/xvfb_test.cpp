// End to end on a real X server without a window manager: the maximized pop-up covers the
// screen, and a real key press or click ends the program with status 0.
#include "support/process.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// Gives each test an Xvfb of its own. SetUp reads the display number from the server's output, the
// probe and the command-line tools then reach it through x_environment, and TearDown ends the
// server if the test has not.
class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // -displayfd picks a free display number and prints it once the server is ready
        ASSERT_TRUE(server.start({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                                  "-nolisten", "tcp"},
                                 environment_without({}), {Stream::captured, Stream::discarded}));
        ASSERT_TRUE(wait_until([&] { return server.output().find('\n') != std::string::npos; }))
            << "Xvfb did not start";
        // The number is complete only once its newline is there, hence the wait before this;
        // output of "7" and a newline gives ":7".
        display = std::string(":").append(server.output(), 0, server.output().find('\n'));
    }
    void TearDown() override
    {
        if (server.running()) {
            kill(server.pid(), SIGTERM);
            server.wait(std::chrono::seconds(10));
        }
    }

    // Starts from the test's own environment minus four variables, so a desktop session's display
    // or Qt platform setting cannot draw the probe away from this server. PROBE_WAIT is set for
    // the probe alone, not for the tools.
    std::map<std::string, std::string> x_environment(bool probe_waits) const
    {
        auto environment = environment_without(
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"});
        environment["DISPLAY"] = display;
        // no session bus: blanking is held off through the X server itself
        environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/bus";
        if (probe_waits)
            environment.insert_or_assign("PROBE_WAIT", std::string("1"));
        return environment;
    }

    bool start_probe(Process& probe) const
    {
        return probe.start({test_bin_folder() + "/coverprobe"}, x_environment(true),
                           {Stream::captured, Stream::captured});
    }

    // Waits for the probe's line; when it does not come, ends the probe and says what it said.
    static bool printed_its_line(Process& probe, std::string& printed)
    {
        const bool printed_line = wait_until([&] {
            printed = probe.output();
            return printed.find('\n') != std::string::npos;
        });
        if (!printed_line) {
            // The short wait lets a probe that is already failing finish its error output before
            // the kill.
            probe.wait(std::chrono::seconds(1));
            probe.kill();
            ADD_FAILURE() << "the probe printed nothing; it said: " << probe.error_output();
        }
        return printed_line;
    }

    std::string tree() const
    {
        return run({"xwininfo", "-root", "-tree"}, x_environment(false), std::chrono::seconds(10))
            .out;
    }

    Process server;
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
        {"key press", {"xdotool", "key", "a"}},
        {"left click", {"xdotool", "click", "1"}},
    };
    for (const Case& c : cases) {
        Process probe;
        ASSERT_TRUE(start_probe(probe)) << c.name;
        std::string printed;
        ASSERT_TRUE(printed_its_line(probe, printed)) << c.name;
        EXPECT_NE(printed.find("window 0 0 1024 768"), std::string::npos) << printed;
        EXPECT_NE(printed.find("origin 192 144"), std::string::npos) << printed;
        EXPECT_NE(printed.find("display 1"), std::string::npos) << "X11 saver suspended: " << printed;
        std::string windows;
        // The window may show up later than the probe's line, so the tree is read anew on each
        // try.
        EXPECT_TRUE(wait_until([&] {
            windows = tree();
            for (std::size_t at = windows.find("\"Probe\""); at != std::string::npos;
                 at = windows.find("\"Probe\"", at + 1)) {
                // The geometry has to stand on the same line as the name: the text is cut at that
                // line's end, so another window's size cannot count for this one. The loop goes on
                // to the next match, as the name can appear more than once.
                const std::size_t end = windows.find('\n', at);
                if (windows.substr(at, end - at).find("1024x768+0+0") != std::string::npos)
                    return true;
            }
            return false;
        })) << c.name << ": no window covers the screen\n" << windows;
        // A click goes to the window under the pointer, so the pointer is first put at a point
        // well inside the 1024 by 768 screen.
        run({"xdotool", "mousemove", "500", "400"}, x_environment(false), std::chrono::seconds(10));
        run(c.xdotool, x_environment(false), std::chrono::seconds(10));
        // Without a status the value becomes -1, so a probe that did not end fails the check for 0
        // as well.
        const std::optional<int> status = probe.wait(std::chrono::seconds(20));
        EXPECT_FALSE(probe.running()) << c.name << ": the program did not end";
        EXPECT_EQ(status.value_or(-1), 0) << c.name << ": " << probe.error_output();
    }
}

TEST_F(XvfbTest, display_that_goes_away_ends_the_program_with_a_reason)
{
    Process probe;
    ASSERT_TRUE(start_probe(probe));
    std::string printed;
    ASSERT_TRUE(printed_its_line(probe, printed));
    // Killed only once the probe has printed its line, so that it loses a display it was using
    // rather than failing to start.
    server.kill();
    const std::optional<int> status = probe.wait(std::chrono::seconds(20));
    EXPECT_FALSE(probe.running()) << "the program hung on a lost display";
    EXPECT_EQ(status.value_or(-1), 1) << probe.error_output();
    // In the program's own words, not the toolkit's.
    EXPECT_NE(probe.error_output().find("coverprobe: the display went away\n"), std::string::npos)
        << probe.error_output();
    EXPECT_EQ(probe.error_output().find("X11 connection"), std::string::npos)
        << probe.error_output();
}

// The built show on Wayland holds the compositor's idle timeout off for as long as it runs:
// sway (nested in Xvfb, drawing without a GPU) with two outputs and swayidle's four-second
// timeout, both run as an ordinary user, as sway refuses root. The timeout never fires during
// the show, not even after an output is unplugged (the show's window is shown anew then, on a
// surface of its own), and fires again once it has ended.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/sway.h"
#include "support/testuser.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000;
constexpr auto held_for = 14s;

class ShowIdleOnSway : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 5);
        ASSERT_TRUE(user().ok()) << user().why();
        ASSERT_TRUE(user().own(temp.path()));
    }

    static const TestUser& user() { return TestUser::get(); }

    std::string idle_log() const { return temp / "run/idle.log"; }

    int idle_events() const
    {
        const std::string log = file_exists(idle_log()) ? read_file(idle_log()) : "";
        int count = 0;
        for (std::size_t at = log.find("idle"); at != std::string::npos; at = log.find("idle", at + 1))
            ++count;
        return count;
    }
};

TEST_F(ShowIdleOnSway, the_idle_timeout_never_fires_during_the_show_and_fires_again_after_it)
{
    Sway sway(1280, 720, 2, "xwayland disable\noutput * bg #000000 solid_color\n", temp / "run");
    ASSERT_TRUE(sway.ok()) << sway.why();
    auto show_env = environment("");
    sway.add_client_environment(show_env);
    show_env["QT_QPA_PLATFORM"] = "wayland";
    Process show;
    ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, show_env, {}, &user()));
    // near the top left corner of the picture, whatever size sway chose for its output
    ASSERT_TRUE(wait_until([&] {
        const OutputShot shot = sway.grab("X11-1");
        return !shot.empty() && shot.at(shot.width / 2 - 310, shot.height / 2 - 230) == red;
    }, 30s)) << show.error_output();

    // from now on idle for four seconds would fire the timeout
    Process idle;
    ASSERT_TRUE(idle.start({"swayidle", "-w", "timeout", "4", "echo idle >> " + idle_log()}, sway.client_environment(),
                           {Stream::discarded, Stream::captured}, &user()));
    const auto start = std::chrono::steady_clock::now();
    bool unplugged = false;
    while (std::chrono::steady_clock::now() < start + held_for) {
        ASSERT_EQ(idle_events(), 0) << "the idle timeout fired during the show"
                                    << (unplugged ? ", after an output was unplugged" : "");
        ASSERT_TRUE(show.running()) << show.error_output();
        ASSERT_TRUE(idle.running()) << idle.error_output();
        if (!unplugged && std::chrono::steady_clock::now() > start + held_for / 3) {
            unplugged = sway.unplug("X11-2");
            ASSERT_TRUE(unplugged) << "the second output could not be unplugged";
        }
        std::this_thread::sleep_for(100ms);  // a look at the log ten times a second
    }
    ASSERT_EQ(kill(show.pid(), SIGTERM), 0);  // no input: input would restart the timeout
    show.wait(10s);
    EXPECT_TRUE(wait_until([&] { return idle_events() > 0; }, 15s)) << "no idle timeout after the show";
}

}  // namespace

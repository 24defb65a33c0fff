// The built show on Wayland holds the compositor's idle timeout off for as long as it runs:
// sway (nested in Xvfb, drawing without a GPU) with swayidle's four-second timeout, both run
// as an ordinary user, as sway refuses root. The timeout never fires during the show and fires
// again once it has ended.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/testuser.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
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
        write_file(temp / "sway.config", "xwayland disable\noutput * bg #000000 solid_color\n");
        ASSERT_TRUE(user().ok()) << user().why();
        ASSERT_TRUE(user().own(temp.path()));
    }

    static const TestUser& user() { return TestUser::get(); }

    // The user's environment, with the run-time folder sway makes its socket in.
    std::map<std::string, std::string> user_environment(const std::string& display) const
    {
        auto env = environment(display);
        user().add_environment(env, temp / "run");
        return env;
    }

    std::string socket() const { return temp / "run/wayland-1"; }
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
    XServer x(1280, 720);
    ASSERT_TRUE(x.ok());
    auto sway_env = user_environment(x.display());
    sway_env["WLR_BACKENDS"] = "x11";
    sway_env["WLR_RENDERER"] = "pixman";
    Process sway;
    ASSERT_TRUE(sway.start({"sway", "-c", temp / "sway.config"}, sway_env, {Stream::discarded, Stream::captured},
                           &user()));
    struct stat info {};
    ASSERT_TRUE(wait_until([&] { return stat(socket().c_str(), &info) == 0 || !sway.running(); }, 30s));
    ASSERT_TRUE(sway.running()) << sway.error_output();

    auto wayland_env = user_environment("");
    wayland_env["WAYLAND_DISPLAY"] = "wayland-1";
    auto show_env = wayland_env;
    show_env["QT_QPA_PLATFORM"] = "wayland";
    Process show;
    ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, show_env, {}, &user()));
    // sway's output is a window of the X server, where its pixels can be read: this one lies
    // in the picture above the title, whatever size sway chose for its output
    ASSERT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, 600, 250) == red;
    }, 30s)) << show.error_output();

    // from now on idle for four seconds would fire the timeout
    Process idle;
    ASSERT_TRUE(idle.start({"swayidle", "-w", "timeout", "4", "echo idle >> " + idle_log()}, wayland_env,
                           {Stream::discarded, Stream::captured}, &user()));
    const auto deadline = std::chrono::steady_clock::now() + held_for;
    while (std::chrono::steady_clock::now() < deadline) {
        ASSERT_EQ(idle_events(), 0) << "the idle timeout fired during the show";
        ASSERT_TRUE(show.running()) << show.error_output();
        ASSERT_TRUE(idle.running()) << idle.error_output();
        std::this_thread::sleep_for(100ms);  // a look at the log ten times a second
    }
    ASSERT_EQ(kill(show.pid(), SIGTERM), 0);  // no input: input would restart the timeout
    show.wait(10s);
    EXPECT_TRUE(wait_until([&] { return idle_events() > 0; }, 15s)) << "no idle timeout after the show";
}

}  // namespace

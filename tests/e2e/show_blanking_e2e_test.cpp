// The built show holds the X server's screen saver off for as long as it runs, with a timeout
// of three seconds set, and after it ends the saver works again: on a server that can suspend
// its saver and on one without the screen-saver extension, where the show resets it.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xtools.h"
#include "support/bmpfixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <csignal>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00;
constexpr auto held_for = 14s;

// A plain red window over the whole screen, made by the test itself: the saver, once it runs,
// lies over it.
class RedWindow {
public:
    explicit RedWindow(const XServer& x) : m_display(XOpenDisplay(x.display().c_str()))
    {
        if (m_display == nullptr)
            return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = red;
        m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), 0, 0,
                                 static_cast<unsigned>(x.width()), static_cast<unsigned>(x.height()), 0,
                                 CopyFromParent, InputOutput, CopyFromParent,
                                 CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(m_display, m_window);
        XSync(m_display, False);
    }
    ~RedWindow()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    RedWindow(const RedWindow&) = delete;
    RedWindow& operator=(const RedWindow&) = delete;

private:
    Display* m_display;
    ::Window m_window = 0;
};

enum class Ending { key, sigterm };

struct BlankingCase {
    const char* name;
    std::vector<std::string> server_options;
    Ending ending;
};

void PrintTo(const BlankingCase& c, std::ostream* out) { *out << c.name; }

class ShowBlanking : public ProgramFixture, public ::testing::WithParamInterface<BlankingCase> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 2);
    }

    // The saver, with exposures allowed and blanking not preferred, lays the root's colour over
    // the screen, so a screenshot shows it.
    static bool set_short_saver(const XServer& x)
    {
        return run_x_tool(x, {"xsetroot", "-solid", "#00FF00"})
            && run_x_tool(x, {"xset", "s", "noblank"}) && run_x_tool(x, {"xset", "s", "3", "3"});
    }

    static bool shows(const XServer& x, std::uint32_t colour)
    {
        const std::vector<std::uint32_t> shot = x.grab();
        return !shot.empty() && x.pixel(shot, 320, 240) == colour && x.pixel(shot, 10, 10) == colour;
    }
};

TEST_P(ShowBlanking, the_saver_stays_off_for_the_whole_show_and_works_again_after_it)
{
    const BlankingCase& c = GetParam();
    XServer x(640, 480, c.server_options);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(set_short_saver(x));
    {
        RedWindow before(x);  // the saver does come on this server
        ASSERT_TRUE(wait_until([&] { return shows(x, green); }, 15s)) << "no saver at all";
    }
    Process show;
    ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, environment(x.display())));
    ASSERT_TRUE(wait_until([&] { return shows(x, red); }, 30s)) << show.error_output();
    const auto deadline = std::chrono::steady_clock::now() + held_for;
    while (std::chrono::steady_clock::now() < deadline) {
        ASSERT_TRUE(shows(x, red)) << "the saver came over the show";
        ASSERT_TRUE(show.running()) << show.error_output();
    }
    if (c.ending == Ending::key)
        ASSERT_TRUE(x.xdotool({"key", "space"}));
    else
        ASSERT_EQ(kill(show.pid(), SIGTERM), 0);
    show.wait(30s);
    ASSERT_FALSE(show.running()) << "still running after its end";

    RedWindow after(x);
    EXPECT_TRUE(wait_until([&] { return shows(x, green); }, 15s)) << "no saver after the show";
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ShowBlanking,
    ::testing::Values(BlankingCase{"suspended", {}, Ending::key},
                      BlankingCase{"suspended_until_killed", {}, Ending::sigterm},
                      BlankingCase{"reset_without_the_extension", {"-extension", "MIT-SCREEN-SAVER"},
                                   Ending::key}),
    [](const ::testing::TestParamInfo<BlankingCase>& row) { return std::string(row.param.name); });

}  // namespace

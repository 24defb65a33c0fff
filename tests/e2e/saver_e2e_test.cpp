// The built show as a screen saver under a private X server, run as an ordinary user: it
// draws into a window of another client (the way a saver daemon names it: XSCREENSAVER_WINDOW
// in hex or decimal, -root, --root, -window-id, --window-id), centred, with no window of its
// own; follows the window's size; ends on signals and with the window; keeps its pace after
// a stop; and refuses a window it cannot draw in without drawing anything.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/foreignwindow.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/testuser.h"
#include "support/xserver.h"
#include "support/xtools.h"

#include <gtest/gtest.h>

#include <X11/X.h>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, yellow = 0xFFFF00, cyan = 0x00FFFF,
                        magenta = 0xFF00FF, black = 0, grey = 0x808080;
// the pictures in the order the show cycles through them
constexpr std::uint32_t cycle[] = {red, blue, yellow, cyan, magenta};

std::string hex(unsigned long id)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%lx", id);
    return text;
}

class SaverProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        std::string ini_text = "[DelayTime]\nTime=1\n[NumberSelected]\nFiles=5\n[CurrentPictures]\n";
        for (int i = 0; i < 5; ++i) {
            const std::string name = std::string(1, static_cast<char>('A' + i)) + ".BMP";
            write_file(windows_dir() + "/" + name, solid_bmp(640, 480, cycle[i]));
            ini_text += "Pic" + std::to_string(i) + "=c:\\windows\\" + name + "\n";
        }
        write_file(ini(), ini_text);
        ASSERT_TRUE(user().ok()) << user().why();
        ASSERT_TRUE(user().own(temp.path()));
    }

    static const TestUser& user() { return TestUser::get(); }

    std::map<std::string, std::string> saver_environment(const XServer& x, const std::string& variable = {},
                                                         bool with_variable = false) const
    {
        auto env = environment(x.display());
        if (with_variable)
            env["XSCREENSAVER_WINDOW"] = variable;
        return env;
    }

    bool start(Process& show, const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& env) const
    {
        std::vector<std::string> argv{build_dir() + "/bin/tavrin"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return show.start(argv, env, {Stream::captured, Stream::captured}, &user());
    }

    // Waits until the first picture fills the 640 x 480 area at (ax, ay) on the screen.
    static ::testing::AssertionResult shows_area(const XServer& x, Process& show, int ax, int ay,
                                                 std::uint32_t colour = red)
    {
        std::vector<std::uint32_t> shot;
        const bool seen = wait_until([&] {
            shot = x.grab();
            return !shot.empty() && x.pixel(shot, ax + 5, ay + 5) == colour
                && x.pixel(shot, ax + 634, ay + 474) == colour;
        }, 30s, 20ms);
        if (!seen)
            return ::testing::AssertionFailure()
                << "no picture at (" << ax << ", " << ay << "): " << show.error_output();
        return ::testing::AssertionSuccess();
    }

    // Starts the show in `window`, named by XSCREENSAVER_WINDOW, and waits for its first picture.
    ::testing::AssertionResult starts_in(const XServer& x, const ForeignWindow& window, Process& show) const
    {
        if (!window.ok())
            return ::testing::AssertionFailure() << "no window to draw in";
        if (!start(show, {}, saver_environment(x, hex(window.id()), true)))
            return ::testing::AssertionFailure() << "the show did not start";
        return shows_area(x, show, window.area_x(), window.area_y());
    }

    // No window of the show's own is mapped: only the ones the test made.
    static ::testing::AssertionResult only_windows(const XServer& x, const std::vector<unsigned long>& ids)
    {
        for (const auto& w : x.mapped_windows())
            if (std::find(ids.begin(), ids.end(), w.id) == ids.end())
                return ::testing::AssertionFailure() << "a window of its own: " << hex(w.id) << " \""
                                                     << w.name << "\" " << w.width << "x" << w.height;
        return ::testing::AssertionSuccess();
    }

    static ::testing::AssertionResult ends_cleanly(Process& show)
    {
        const auto status = show.wait(10s);
        if (!status)
            return ::testing::AssertionFailure() << show.how_it_ended();
        if (*status != 0)
            return ::testing::AssertionFailure() << "exit " << *status << ": " << show.error_output();
        return ::testing::AssertionSuccess();
    }
};

struct NamingCase {
    const char* name;
    std::vector<std::string> arguments;  // "{hex}" and "{dec}" stand for the window's id
    const char* variable;                // XSCREENSAVER_WINDOW the same way; null: not set
    bool root;                           // the show draws into the root window
};

std::string with_id(const std::string& text, unsigned long id)
{
    if (text == "{hex}")
        return hex(id);
    if (text == "{dec}")
        return std::to_string(id);
    return text;
}

TEST_F(SaverProgram, draws_centred_in_the_window_each_way_it_is_named)
{
    const NamingCase cases[] = {
        {"XSCREENSAVER_WINDOW in hex", {}, "{hex}", false},
        {"XSCREENSAVER_WINDOW in decimal", {}, "{dec}", false},
        {"-root with XSCREENSAVER_WINDOW", {"-root"}, "{dec}", false},
        {"-window-id in hex", {"-window-id", "{hex}"}, nullptr, false},
        {"--window-id in decimal", {"--window-id", "{dec}"}, nullptr, false},
        {"-root alone", {"-root"}, nullptr, true},
        {"--root alone", {"--root"}, nullptr, true},
    };
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(paint_root(x.display(), grey));
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // for the root window's case, a window that leaves its middle free
        ForeignWindow window(x.display(), c.root ? ScreenRect{0, 0, 100, 100} : ScreenRect{60, 40, 800, 600});
        ASSERT_TRUE(window.ok());
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(with_id(argument, window.id()));
        Process show;
        ASSERT_TRUE(start(show, arguments,
                          saver_environment(x, c.variable ? with_id(c.variable, window.id()) : "",
                                            c.variable != nullptr)));
        const int ax = c.root ? (1024 - 640) / 2 : window.area_x();
        const int ay = c.root ? (768 - 480) / 2 : window.area_y();
        ASSERT_TRUE(shows_area(x, show, ax, ay));
        const std::vector<std::uint32_t> shot = x.grab();
        if (c.root) {
            EXPECT_EQ(x.pixel(shot, 1000, 700), black) << "the root outside the area is black";
        } else {
            EXPECT_EQ(x.pixel(shot, ax - 5, ay - 5), black) << "the window outside the area is black";
            EXPECT_EQ(x.pixel(shot, window.where().x - 3, window.where().y - 3), grey)
                << "nothing drawn beside the window";
        }
        EXPECT_TRUE(only_windows(x, {window.id()}));
        kill(show.pid(), SIGTERM);
        EXPECT_TRUE(ends_cleanly(show));
        std::uint32_t left = 0;
        EXPECT_TRUE(wait_until([&] {
            const auto after = x.grab();
            left = after.empty() ? 0 : x.pixel(after, ax + 5, ay + 5);
            return left == (c.root ? grey : 0xFFFFFFu);
        })) << "the window did not get its background back: " << std::hex << left;
    }
}

TEST_F(SaverProgram, follows_the_window_to_its_new_size)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ForeignWindow window(x.display(), {50, 40, 800, 600});
    Process show;
    ASSERT_TRUE(starts_in(x, window, show));
    const int old_x = window.area_x(), old_y = window.area_y();
    window.resize(960, 720);
    ASSERT_TRUE(shows_area(x, show, window.area_x(), window.area_y()));
    EXPECT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, old_x + 5, old_y + 5) == black;
    })) << "the area stayed where it was";
    window.resize(400, 300);  // smaller than the area: its middle shows
    ASSERT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, 50 + 2, 40 + 2) == red && x.pixel(shot, 50 + 397, 40 + 297) == red;
    }, 20s));
    EXPECT_TRUE(show.running());
}

TEST_F(SaverProgram, ends_on_each_stopping_signal_leaving_nothing_selected)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        ForeignWindow window(x.display(), {0, 0, 1024, 768});
        ASSERT_TRUE(window.ok());
        Process show;
        ASSERT_TRUE(start(show, {"--window-id", std::to_string(window.id())}, saver_environment(x)));
        ASSERT_TRUE(shows_area(x, show, window.area_x(), window.area_y()));
        EXPECT_NE(window.selected_events() & ExposureMask, 0) << "the show watches its window";
        kill(show.pid(), number);
        EXPECT_TRUE(ends_cleanly(show));
        EXPECT_EQ(window.selected_events(), 0) << "a selection of the show outlived it";
    }
}

TEST_F(SaverProgram, ends_when_its_window_is_destroyed)
{
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    ForeignWindow window(x.display(), {0, 0, 800, 600});
    ASSERT_TRUE(window.ok());
    Process show;
    ASSERT_TRUE(start(show, {"-root"}, saver_environment(x, std::to_string(window.id()), true)));
    ASSERT_TRUE(shows_area(x, show, window.area_x(), window.area_y()));
    window.destroy();
    EXPECT_TRUE(ends_cleanly(show));
    EXPECT_EQ(show.error_output(), "") << "the window's end is no error";
}

// Keys and clicks are the daemon's: the show goes on through them. Stopped and continued, it
// moves on one picture, not one for each tick it missed.
TEST_F(SaverProgram, goes_on_through_input_and_a_stop_at_its_own_pace)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ForeignWindow window(x.display(), {0, 0, 1024, 768});
    Process show;
    ASSERT_TRUE(starts_in(x, window, show));
    const int ax = window.area_x() + 10, ay = window.area_y() + 10;
    ASSERT_TRUE(x.xdotool({"mousemove", "512", "384", "click", "1", "key", "Escape", "key", "a"}));
    ASSERT_TRUE(shows_area(x, show, window.area_x(), window.area_y(), blue)) << "the show ended on input";

    kill(show.pid(), SIGSTOP);
    ASSERT_TRUE(x.settled());
    const std::uint32_t stopped = x.pixel(x.grab(), ax, ay);
    const auto at = std::find(std::begin(cycle), std::end(cycle), stopped);
    ASSERT_NE(at, std::end(cycle)) << std::hex << stopped;
    const std::uint32_t next = cycle[(at - std::begin(cycle) + 1) % std::size(cycle)];
    std::this_thread::sleep_for(3500ms);  // stopped for three or four of its ticks
    kill(show.pid(), SIGCONT);
    std::uint32_t seen = stopped;
    ASSERT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        seen = shot.empty() ? stopped : x.pixel(shot, ax, ay);
        return seen != stopped;
    }, 20s, 5ms));
    EXPECT_EQ(seen, next) << std::hex << "after " << stopped << " came " << seen;
    EXPECT_TRUE(show.running());
}

// The server's own saver still comes on while the show runs as a saver: with exposures
// allowed and blanking not preferred it lays the root's colour over the screen.
TEST_F(SaverProgram, never_holds_off_the_servers_blanking)
{
    constexpr std::uint32_t green = 0x00FF00;
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(run_x_tool(x, {"xsetroot", "-solid", "#00FF00"}));
    ForeignWindow window(x.display(), {0, 0, 1024, 768});
    Process show;
    ASSERT_TRUE(starts_in(x, window, show));
    ASSERT_TRUE(run_x_tool(x, {"xset", "s", "noblank"}) && run_x_tool(x, {"xset", "s", "2", "2"}));
    EXPECT_TRUE(wait_until([&] {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, window.area_x() + 10, window.area_y() + 10) == green;
    }, 30s)) << "the screen never blanked";
    EXPECT_TRUE(show.running());
}

// On a scaled desktop every picture pixel is n x n device pixels of the daemon's window, n the
// scale rounded down, as in the show's own window; the area is centred all the same.
TEST_F(SaverProgram, draws_whole_device_pixels_at_any_scale)
{
    struct ScaleCase {
        const char* factor;
        int n;
    };
    const auto checker = [](int x, int y) { return (x + y) % 2 ? red : blue; };
    write_file(windows_dir() + "/A.BMP", make_bmp24(640, 480, checker));
    constexpr int width = 1600, height = 1000;
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    for (const ScaleCase c : {ScaleCase{"2", 2}, ScaleCase{"1.5", 1}}) {
        SCOPED_TRACE(c.factor);
        ForeignWindow window(x.display(), {0, 0, width, height});
        ASSERT_TRUE(window.ok());
        auto env = saver_environment(x, std::to_string(window.id()), true);
        env["QT_SCALE_FACTOR"] = c.factor;
        Process show;
        ASSERT_TRUE(start(show, {}, env));
        const int surface_w = (width + c.n - 1) / c.n, surface_h = (height + c.n - 1) / c.n;
        const int ox = (surface_w - 640) / 2 * c.n, oy = (surface_h - 480) / 2 * c.n;
        // the corners of the area, away from the title in its middle
        const auto squares_right = [&](const std::vector<std::uint32_t>& shot) {
            for (int corner : {0, 1})
                for (int dy = 0; dy < 16; ++dy)
                    for (int dx = 0; dx < 16; ++dx) {
                        const int px = corner ? 640 * c.n - 1 - dx : dx, py = corner ? 480 * c.n - 1 - dy : dy;
                        if (x.pixel(shot, ox + px, oy + py) != checker(px / c.n, py / c.n))
                            return false;
                    }
            return x.pixel(shot, ox - 1, oy - 1) == black && x.pixel(shot, ox + 640 * c.n, oy + 480 * c.n) == black;
        };
        EXPECT_TRUE(wait_until([&] {
            const auto shot = x.grab();
            return !shot.empty() && squares_right(shot);
        }, 30s)) << show.error_output();
        kill(show.pid(), SIGTERM);
        EXPECT_TRUE(ends_cleanly(show));
    }
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;  // "{closed}" and "{other}" stand for those windows
    const char* variable;
    const char* said;  // a part of the message
};

TEST_F(SaverProgram, refuses_a_window_it_cannot_draw_in_and_draws_nothing)
{
    const RefusalCase cases[] = {
        {"text", {}, "screensaver", "is not a window id"},
        {"zero", {"--window-id", "0"}, nullptr, "is not a window id"},
        {"no id after -window-id", {"-window-id"}, nullptr, "needs a window id"},
        {"a closed window", {"-window-id", "{closed}"}, nullptr, "no window"},
        {"a window of another screen", {"-root"}, "{other}", "another screen"},
        {"a window with alpha", {"--window-id", "{alpha}"}, nullptr, "cannot draw"},
    };
    XServer x(1024, 768, {"-screen", "1", "640x480x24"});
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(paint_root(x.display(), grey));
    ForeignWindow closed(x.display(), {10, 10, 100, 100}, grey);
    ForeignWindow other(x.display(), {0, 0, 640, 480}, grey, 1);
    ForeignWindow alpha(x.display(), {200, 200, 300, 200}, 0xFF808080, 0, ForeignWindow::Depth::argb32);
    ASSERT_TRUE(closed.ok() && other.ok() && alpha.ok());
    closed.destroy();
    const auto id_of = [&](const std::string& text) {
        if (text == "{closed}")
            return hex(closed.id());
        if (text == "{alpha}")
            return hex(alpha.id());
        return text == "{other}" ? hex(other.id()) : text;
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(id_of(argument));
        Process show;
        ASSERT_TRUE(start(show, arguments,
                          saver_environment(x, c.variable ? id_of(c.variable) : "", c.variable != nullptr)));
        const auto status = show.wait(20s);
        ASSERT_TRUE(status.has_value()) << show.how_it_ended();
        EXPECT_EQ(*status, 1);
        const std::string& said = show.error_output();
        EXPECT_EQ(said.rfind("tavrin: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        const auto shot = x.grab();
        EXPECT_EQ(std::count(shot.begin(), shot.end(), grey), static_cast<long>(shot.size()))
            << "something was drawn";
        EXPECT_TRUE(only_windows(x, {alpha.id()}));
    }
}

}  // namespace

namespace {

// Without a display: the show's usage tells the saver's ways in, and the setup program, which
// is no screen saver, takes no notice of them.
TEST(SaverCommandLine, the_show_tells_its_saver_arguments_and_only_the_show_takes_them)
{
    const auto no_display = environment_without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    const RunResult help = run({build_dir() + "/bin/tavrin", "--help"}, no_display);
    EXPECT_EQ(help.exit_code, 0) << help.err;
    for (const char* told : {"-root, --root", "-window-id ID, --window-id ID", "XSCREENSAVER_WINDOW",
                             "hex 0x... or decimal", "SIGTERM, SIGINT or SIGHUP"})
        EXPECT_NE(help.out.find(told), std::string::npos) << told << " in\n" << help.out;

    auto env = no_display;
    env["XSCREENSAVER_WINDOW"] = "not a window";
    const RunResult setup = run({build_dir() + "/bin/tavrcfg", "-window-id", "junk", "-root"}, env);
    EXPECT_EQ(setup.exit_code, 253) << "the setup program read a saver's window: " << setup.err;
}

}  // namespace

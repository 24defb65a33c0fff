// The built show run by the X11 screen-saver daemons of the distribution, as an ordinary user
// runs them: xscreensaver with a ~/.xscreensaver that names the show, activated and
// deactivated with its own command; xsecurelock with the show as its saver, one per monitor.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/testuser.h"
#include "support/xserver.h"
#include "support/xtools.h"
#include "support/xwindows.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000;

// A running program on the test's display, as a daemon started it.
struct DisplayProcess {
    int pid;
    std::string program;       // argv[0]
    std::string command_line;  // its arguments, separated by spaces
    std::string saver_window;  // XSCREENSAVER_WINDOW, empty when not set
};

std::vector<std::string> nul_separated(const std::string& bytes)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find('\0', at);
        parts.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    return parts;
}

// Processes alive with `display` in their environment (a zombie has ended: only its parent
// has not looked yet).
std::vector<DisplayProcess> processes_on(const std::string& display)
{
    std::vector<DisplayProcess> found;
    DIR* proc = opendir("/proc");
    while (dirent* entry = proc ? readdir(proc) : nullptr) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;  // not a process
        const std::string folder = std::string("/proc/") + entry->d_name;
        const std::vector<std::string> argv = nul_separated(read_file(folder + "/cmdline"));
        const std::string stat = read_file(folder + "/stat");
        if (argv.empty() || stat.find(") Z") != std::string::npos)
            continue;
        DisplayProcess show{std::atoi(entry->d_name), argv[0], {}, {}};
        bool on_display = false;
        for (const std::string& variable : nul_separated(read_file(folder + "/environ"))) {
            // a daemon may name the screen too (":1.0")
            on_display = on_display || variable == "DISPLAY=" + display
                || variable.rfind("DISPLAY=" + display + ".", 0) == 0;
            if (variable.rfind("XSCREENSAVER_WINDOW=", 0) == 0)
                show.saver_window = variable.substr(20);
        }
        for (std::size_t i = 1; i < argv.size(); ++i)
            show.command_line += (i > 1 ? " " : "") + argv[i];
        if (on_display)
            found.push_back(show);
    }
    if (proc)
        closedir(proc);
    return found;
}

std::vector<DisplayProcess> running_shows(const std::string& display)
{
    std::vector<DisplayProcess> shows;
    for (const DisplayProcess& process : processes_on(display))
        if (process.program == build_dir() + "/bin/tavrin")
            shows.push_back(process);
    return shows;
}

// What a daemon leaves when it is stopped from outside (xsecurelock's process-group
// placeholders, say) goes with the test's display, however the test ends.
struct LeftoversEnded {
    const XServer& x;
    ~LeftoversEnded()
    {
        for (const DisplayProcess& process : processes_on(x.display()))
            kill(process.pid, SIGKILL);
    }
};

class SaverDaemon : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 5);
        ASSERT_TRUE(user().ok()) << user().why();
    }

    static const TestUser& user() { return TestUser::get(); }
    std::string show_program() const { return build_dir() + "/bin/tavrin"; }

    // Runs one of the daemon's commands as the user; true on exit status 0.
    bool command(const XServer& x, const std::vector<std::string>& argv) const
    {
        const RunResult result = run(argv, environment(x.display()), 20s, &user());
        return result.finished && result.exit_code == 0;
    }

    static bool shows_picture_at(const XServer& x, const std::vector<Monitor>& monitors)
    {
        return wait_until([&] {
            const auto shot = x.grab();
            if (shot.empty())
                return false;
            for (const Monitor& m : monitors) {
                const int ax = m.x + (m.width - 640) / 2, ay = m.y + (m.height - 480) / 2;
                if (x.pixel(shot, ax + 5, ay + 5) != red || x.pixel(shot, ax + 634, ay + 474) != red)
                    return false;
            }
            return true;
        }, 30s, 20ms);
    }

    static bool no_window_of_the_show(const XServer& x)
    {
        for (const ClientWindow& w : client_windows(x.display()))
            if (w.name == "Tavrin")
                return false;
        return true;
    }
};

TEST_F(SaverDaemon, xscreensaver_shows_it_in_its_window_and_ends_it_on_deactivation)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    const LeftoversEnded leftovers{x};
    write_file(temp / ".xscreensaver", "mode: one\nselected: 0\nlock: False\nfade: False\n"
                                       "unfade: False\nsplash: False\ntimeout: 0:30:00\n"
                                       "programs: " + show_program() + " -root \\n\n");
    ASSERT_TRUE(user().own(temp.path()));
    Process daemon;
    ASSERT_TRUE(daemon.start({"xscreensaver", "-no-splash"}, environment(x.display()),
                             {Stream::discarded, Stream::captured}, &user()));
    ASSERT_TRUE(wait_until([&] { return !daemon.running() || command(x, {"xscreensaver-command", "-time"}); }, 30s));
    ASSERT_TRUE(daemon.running()) << daemon.error_output();
    ASSERT_TRUE(command(x, {"xscreensaver-command", "-activate"}));

    EXPECT_TRUE(shows_picture_at(x, {{0, 0, 1024, 768}})) << daemon.error_output();
    const std::vector<DisplayProcess> shows = running_shows(x.display());
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].command_line, "--root");  // the daemon's spelling of -root
    EXPECT_NE(shows[0].saver_window, "");
    EXPECT_TRUE(no_window_of_the_show(x));

    ASSERT_TRUE(command(x, {"xscreensaver-command", "-deactivate"}));
    EXPECT_TRUE(wait_until([&] { return running_shows(x.display()).empty(); }, 10s))
        << "the show outlived the deactivation";
    EXPECT_TRUE(daemon.running()) << daemon.error_output();
    command(x, {"xscreensaver-command", "-exit"});  // unchecked: the daemon may be gone already
    daemon.wait(10s);
}

TEST_F(SaverDaemon, xsecurelock_shows_it_on_each_monitor)
{
    const std::vector<Monitor> monitors{{0, 0, 1024, 768}, {1024, 0, 1024, 768}};
    XServer x(2048, 768);
    ASSERT_TRUE(x.ok());
    const LeftoversEnded leftovers{x};
    ASSERT_TRUE(set_monitors(x, monitors));
    ASSERT_TRUE(user().own(temp.path()));
    auto env = environment(x.display());
    env["XSECURELOCK_SAVER"] = show_program();
    Process locker;
    ASSERT_TRUE(locker.start({"xsecurelock"}, env, {Stream::discarded, Stream::captured}, &user()));

    EXPECT_TRUE(shows_picture_at(x, monitors)) << locker.error_output();
    const std::vector<DisplayProcess> shows = running_shows(x.display());
    ASSERT_EQ(shows.size(), 2u) << "one show for each monitor";
    for (const DisplayProcess& show : shows) {
        EXPECT_FALSE(show.saver_window.empty());
        EXPECT_NE(show.saver_window.rfind("0x", 0), 0u) << "in decimal: " << show.saver_window;
    }
    EXPECT_TRUE(no_window_of_the_show(x));

    kill(locker.pid(), SIGTERM);
    EXPECT_TRUE(wait_until([&] { return running_shows(x.display()).empty(); }, 10s))
        << "a show outlived its locker";
    locker.wait(10s);
}

}  // namespace

// The built show program under a private X server: it covers the screen, shows the first
// picture with the title, moves on, and ends on a key or a click; without a display it says
// why and exits 253.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/stalledmount.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, black = 0;

class ShowProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        write_file(windows_dir() + "/A.BMP", solid_bmp(640, 480, red));
        write_file(windows_dir() + "/B.BMP", solid_bmp(320, 200, blue));
        write_file(ini(), "[DelayTime]\nTime=1\n[NumberSelected]\nFiles=2\n[CurrentPictures]\n"
                          "Pic0=c:\\windows\\A.BMP\nPic1=c:\\windows\\B.BMP\n");
    }

    std::string program() const { return build_dir() + "/bin/tavrin"; }

    // Starts the show on a 1024 x 768 server and waits for its first picture (red) to cover
    // the 640 x 480 area in the middle of the screen, at (ox, oy).
    ::testing::AssertionResult shows_first_picture(const XServer& x, Process& show,
                                                   std::vector<std::uint32_t>& shot) const
    {
        if (!show.start({program()}, environment(x.display())))
            return ::testing::AssertionFailure() << "the show did not start";
        if (!wait_until([&] {
                shot = x.grab();
                return covers(x) && !shot.empty() && x.pixel(shot, ox + 10, oy + 10) == red;
            }, 30s))
            return ::testing::AssertionFailure() << "no picture: " << show.error_output();
        return ::testing::AssertionSuccess();
    }

    static constexpr int ox = (1024 - 640) / 2, oy = (768 - 480) / 2;

    void hidden_part_comes_back(const std::vector<std::string>& server_options);

    bool covers(const XServer& x) const
    {
        for (const auto& w : x.mapped_windows())
            if (w.x == 0 && w.y == 0 && w.width == x.width() && w.height == x.height())
                return true;
        return false;
    }
};

TEST_F(ShowProgram, without_a_display_says_why_and_exits_253)
{
    Process show;
    ASSERT_TRUE(show.start({program()}, environment("")));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 253);
    EXPECT_NE(show.error_output().find("display"), std::string::npos) << show.error_output();
}

TEST_F(ShowProgram, covers_the_screen_shows_the_title_moves_on_and_ends_on_a_key)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    Process show;
    std::vector<std::uint32_t> shot;
    ASSERT_TRUE(shows_first_picture(x, show, shot));
    const auto first_seen = std::chrono::steady_clock::now();
    EXPECT_EQ(x.pixel(shot, ox - 10, oy - 10), black);  // the background around the area
    const std::uint32_t title_centre = x.pixel(shot, ox + 320, oy + 240);
    EXPECT_NE(title_centre, red);  // the title lies over the picture's middle

    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 320, oy + 240) == red;
    }, 30s));
    EXPECT_GE(std::chrono::steady_clock::now() - first_seen, 8s);  // ten seconds of title

    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 320, oy + 240) == blue;
    }, 30s));
    EXPECT_EQ(x.pixel(shot, ox + 10, oy + 10), black);  // the smaller picture, centred

    ASSERT_TRUE(x.xdotool({"key", "space"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a key";
    EXPECT_EQ(*status, 0) << show.error_output();
}

// Keys that come as system keys end the show like any other.
TEST_F(ShowProgram, f10_alt_and_alt_with_a_letter_end_it)
{
    for (const char* key : {"F10", "Alt_L", "alt+x"}) {
        SCOPED_TRACE(key);
        XServer x(800, 600);
        ASSERT_TRUE(x.ok());
        Process show;
        ASSERT_TRUE(show.start({program()}, environment(x.display())));
        ASSERT_TRUE(wait_until([&] { return covers(x); }, 30s)) << show.error_output();
        ASSERT_TRUE(x.settled());
        ASSERT_TRUE(x.xdotool({"key", key}));
        const auto status = show.wait(30s);
        ASSERT_TRUE(status.has_value()) << "still running after " << key;
        EXPECT_EQ(*status, 0) << show.error_output();
    }
}

TEST_F(ShowProgram, a_left_click_ends_it)
{
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display())));
    ASSERT_TRUE(wait_until([&] { return covers(x); }, 30s)) << show.error_output();
    ASSERT_TRUE(x.xdotool({"mousemove", "400", "300", "click", "1"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a click";
    EXPECT_EQ(*status, 0) << show.error_output();
}

// Names that lead to a terminal, a pipe or a device could hold the first read for ever; each
// is dropped at once, the readable picture after it shows with the title still over it, and
// a key ends the show within a second.
TEST_F(ShowProgram, a_terminal_a_pipe_or_a_device_in_the_list_never_holds_the_show)
{
    int controller = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(mkfifo((windows_dir() + "/FIFO.BMP").c_str(), 0600), 0);
    ASSERT_TRUE(map_drive(windir(), 'z', "/"));
    const struct {
        const char* what;
        std::string name;
        const char* reason;  // as the show tells it on its error output
    } cases[] = {
        {"a terminal", std::string("Z:") + ttyname(terminal), "a device, not a file"},
        {"a pipe", "c:\\windows\\FIFO.BMP", "a pipe, not a file"},
        {"a device that never answers", "Z:\\dev\\ptmx", "a device, not a file"},
    };
    for (const auto& row : cases) {
        write_file(ini(), "[DelayTime]\nTime=1\n[NumberSelected]\nFiles=2\n[CurrentPictures]\n"
                          "Pic0=" + row.name + "\nPic1=c:\\windows\\A.BMP\n");
        XServer x(800, 600);
        ASSERT_TRUE(x.ok());
        Process show;
        ASSERT_TRUE(show.start({program()}, environment(x.display())));
        const int ax = (800 - 640) / 2, ay = (600 - 480) / 2;
        std::vector<std::uint32_t> shot;
        EXPECT_TRUE(wait_until([&] {
            shot = x.grab();
            return covers(x) && !shot.empty() && x.pixel(shot, ax + 10, ay + 10) == red;
        }, 30s)) << row.what << ": " << show.error_output();
        EXPECT_NE(x.pixel(shot, ax + 320, ay + 240), red) << row.what << ": shown late";

        ASSERT_TRUE(x.xdotool({"key", "space"}));
        const auto status = show.wait(1s);
        ASSERT_TRUE(status.has_value()) << row.what << ": still running a second after a key";
        EXPECT_EQ(*status, 0) << row.what << ": " << show.error_output();
        EXPECT_NE(show.error_output().find(row.reason), std::string::npos)
            << row.what << ": " << show.error_output();
    }
    ::close(controller);
    ::close(terminal);
}

// A picture on a mount that stopped answering costs the show a bounded wait: dropped when
// its turn comes, the next picture shows, and a key pressed while the read hangs still ends
// the show within a second.
TEST_F(ShowProgram, a_picture_on_a_stalled_mount_never_holds_the_show)
{
    ASSERT_TRUE(map_drive(windir(), 'd', temp / "stalled"));
    StalledMount mount(temp / "stalled", "SLOW.BMP", 1 << 20);
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    const int ax = (800 - 640) / 2, ay = (600 - 480) / 2;
    for (const bool stalled_first : {true, false}) {
        const std::string what = stalled_first ? "stalled picture first" : "stalled picture second";
        const std::string a = "c:\\windows\\A.BMP", slow = "d:\\SLOW.BMP";
        write_file(ini(), "[DelayTime]\nTime=1\n[NumberSelected]\nFiles=2\n[CurrentPictures]\n"
                          "Pic0=" + (stalled_first ? slow : a) + "\nPic1=" + (stalled_first ? a : slow)
                          + "\n");
        const int held_before = mount.reads_held();
        XServer x(800, 600);
        ASSERT_TRUE(x.ok());
        Process show;
        ASSERT_TRUE(show.start({program()}, environment(x.display())));
        std::vector<std::uint32_t> shot;
        EXPECT_TRUE(wait_until([&] {
            shot = x.grab();
            return covers(x) && !shot.empty() && x.pixel(shot, ax + 10, ay + 10) == red;
        }, 30s)) << what << ": " << show.error_output();
        EXPECT_NE(x.pixel(shot, ax + 320, ay + 240), red) << what << ": shown late";
        // The second picture's turn comes after the ten seconds of the title.
        ASSERT_TRUE(wait_until([&] { return mount.reads_held() > held_before; }, 30s))
            << what << ": the stalled picture was never read";
        ASSERT_TRUE(x.xdotool({"key", "space"}));
        const auto status = show.wait(1s);
        ASSERT_TRUE(status.has_value()) << what << ": still running a second after a key";
        EXPECT_EQ(*status, 0) << what << ": " << show.error_output();
    }
}

// A window laid over the show and taken away again: what it hid comes back, the picture where
// it was and black around it; with shared memory and, on a server without it, through the
// connection.
TEST_F(ShowProgram, what_another_window_hid_is_shown_again)
{
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "MIT-SHM" : "no MIT-SHM");
        hidden_part_comes_back(shared ? std::vector<std::string>{}
                                      : std::vector<std::string>{"-extension", "MIT-SHM"});
    }
}

void ShowProgram::hidden_part_comes_back(const std::vector<std::string>& server_options)
{
    XServer x(1024, 768, server_options);
    ASSERT_TRUE(x.ok());
    Process show;
    std::vector<std::uint32_t> shot;
    ASSERT_TRUE(shows_first_picture(x, show, shot));

    Display* display = XOpenDisplay(x.display().c_str());
    ASSERT_NE(display, nullptr);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    // Across the picture's top left corner: half over the picture, half over the black.
    const Window over = XCreateWindow(display, DefaultRootWindow(display), ox - 50, oy - 50, 100, 100, 0,
                                      CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, over);
    XFlush(display);
    const bool covered = wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 10, oy + 10) == 0xFFFFFF
            && x.pixel(shot, ox - 10, oy - 10) == 0xFFFFFF;
    }, 30s);
    XDestroyWindow(display, over);
    XCloseDisplay(display);
    ASSERT_TRUE(covered);
    EXPECT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 10, oy + 10) == red
            && x.pixel(shot, ox - 10, oy - 10) == black && x.pixel(shot, ox + 49, oy + 49) == red
            && x.pixel(shot, ox - 49, oy + 49) == black;
    }, 30s)) << "picture " << std::hex << x.pixel(shot, ox + 10, oy + 10) << ", around it "
             << x.pixel(shot, ox - 10, oy - 10);
    ASSERT_TRUE(x.xdotool({"key", "space"}));
    EXPECT_TRUE(show.wait(30s).has_value());
}

}  // namespace

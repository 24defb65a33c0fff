// The built programs under a Wayland compositor (weston, nested in a private Xvfb): the show
// covers the output with the pointer hidden and ends on a key; the setup dialog gets its
// window frame from Qt's Wayland platform, closes on Escape, tells the compositor its fixed
// size and outlives a maximize.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/waylandlog.h"
#include "support/weston.h"
#include "support/bmpfixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, black = 0;
constexpr int width = 800, height = 600;  // the output, and the X screen it lies on
constexpr int panel_height = 32;  // weston's desktop shell keeps a panel along the top

class OnWayland : public ProgramFixture {
protected:
    std::map<std::string, std::string> client(const Weston& weston) const
    {
        auto env = environment("");
        weston.add_client_environment(env);
        return env;
    }

    struct Box {
        int left = width, top = ::height, right = -1, bottom = -1;
        int rows() const { return bottom - top + 1; }
    };

    // Where a shot differs from the desktop alone, below the panel.
    static Box changed(const XServer& x, const std::vector<std::uint32_t>& desktop,
                       const std::vector<std::uint32_t>& shot)
    {
        Box box;
        for (int y = panel_height; y < height; ++y)
            for (int xx = 0; xx < width - 40; ++xx)  // the pointer rests in the far corner
                if (x.pixel(shot, xx, y) != x.pixel(desktop, xx, y)) {
                    box.left = std::min(box.left, xx), box.right = std::max(box.right, xx);
                    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    // Runs the dialog until the rows it covers on the screen, frame included, satisfy `done`,
    // then closes it with Escape; the last height seen.
    int dialog_rows(const Weston& weston, const std::map<std::string, std::string>& env,
                    const std::function<bool(int rows)>& done)
    {
        const XServer& x = weston.x();
        const auto desktop = x.grab();
        Process setup;
        EXPECT_TRUE(setup.start({build_dir() + "/bin/tavrcfg"}, env));
        int rows = -1;
        const bool reached = wait_until([&] {
            const Box box = changed(x, desktop, x.grab());
            rows = box.bottom >= 0 ? box.rows() : -1;
            return done(rows);
        }, 30s, 200ms);
        EXPECT_TRUE(reached) << "the dialog covers " << rows << " rows";
        // The compositor hands the keyboard to a new window on its own time: a key sent
        // before that reaches nobody, so Escape is repeated until the dialog has gone.
        wait_until([&] {
            x.xdotool({"key", "Escape"});  // a failed send is retried on the next round
            return !setup.running();
        }, 30s, 500ms);
        const auto status = setup.wait(5s);
        EXPECT_TRUE(status.has_value()) << "the dialog is still open";
        EXPECT_EQ(status.value_or(-1), 0) << setup.error_output();
        return rows;
    }
};

TEST_F(OnWayland, the_show_covers_the_output_hides_the_pointer_and_ends_on_a_key)
{
    Weston weston(width, height, temp.path());
    ASSERT_TRUE(weston.ok()) << weston.log();
    const XServer& x = weston.x();
    write_file(windows_dir() + "/A.BMP", solid_bmp(640, 480, red));
    write_file(ini(), "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=1\n[CurrentPictures]\n"
                      "Pic0=c:\\windows\\A.BMP\n");
    Process show;
    ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, client(weston)));
    std::vector<std::uint32_t> shot;
    // the picture in the middle, black around it, the panel gone
    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, 80 + 10, 60 + 10) == red && x.pixel(shot, 10, 10) == black
            && x.pixel(shot, width - 10, height - 10) == black;
    }, 30s)) << show.error_output() << weston.log();

    ASSERT_TRUE(x.xdotool({"mousemove", "700", "560"}));
    // weston draws the pointer into its output: over the black margin nothing may show
    EXPECT_TRUE(wait_until([&] {
        shot = x.grab();
        for (int y = 556; y < 590; ++y)
            for (int xx = 696; xx < 730; ++xx)
                if (x.pixel(shot, xx, y) != black)
                    return false;
        return true;
    }, 10s)) << "the pointer shows over the show";

    ASSERT_TRUE(x.xdotool({"key", "space"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a key";
    EXPECT_EQ(*status, 0) << show.error_output();
}

TEST_F(OnWayland, the_setup_dialog_gets_a_frame_and_closes_on_escape)
{
    Weston weston(width, height, temp.path());
    ASSERT_TRUE(weston.ok()) << weston.log();
    ASSERT_TRUE(weston.x().xdotool({"mousemove", std::to_string(width - 1), std::to_string(height - 1)}));
    auto bare = client(weston);
    bare.insert_or_assign("QT_WAYLAND_DISABLE_WINDOWDECORATION", std::string("1"));
    // without a frame: the height the dialog settles at (the same for a second)
    int last = -1, same = 0;
    const int without_frame = dialog_rows(weston, bare, [&](int rows) {
        same = rows == last ? same + 1 : 0;
        last = rows;
        return rows > 100 && same >= 5;
    });
    ASSERT_GT(without_frame, 100);
    // with one: a title bar above the same dialog
    dialog_rows(weston, client(weston), [&](int rows) { return rows >= without_frame + 16; });
    EXPECT_FALSE(file_exists(ini()));  // Escape stored nothing
}

// The compositor matches windows to desktop entries by the app id each program sends; the
// client's own protocol log shows what it sent.
TEST_F(OnWayland, each_program_sends_its_own_name_as_app_id)
{
    Weston weston(width, height, temp.path());
    ASSERT_TRUE(weston.ok()) << weston.log();
    write_file(windows_dir() + "/A.BMP", solid_bmp(64, 64, red));
    struct Case {
        const char* program;
        const char* key;  // ends it
    };
    const Case cases[] = {{"tavrin", "space"}, {"tavrcfg", "Escape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        auto env = client(weston);
        env["WAYLAND_DEBUG"] = "client";
        Process program;
        ASSERT_TRUE(program.start({build_dir() + "/bin/" + c.program}, env));
        const std::string sent = std::string("set_app_id(\"") + c.program + "\")";
        EXPECT_TRUE(wait_until([&] { return program.error_output().find(sent) != std::string::npos; },
                               30s)) << "no " << sent;
        wait_until([&] {
            weston.x().xdotool({"key", c.key});  // repeated: the keyboard may come late
            return !program.running();
        }, 30s, 500ms);
        EXPECT_TRUE(program.wait(5s).has_value()) << "still running";
    }
}

// A fixed-size window under weston, maximized with weston's own key: the client must answer
// the maximized configure with exactly its size or be cut off; the dialog then asks to be
// normal again and goes on as before.
class FixedSizeOnWayland : public OnWayland {
protected:
    void SetUp() override
    {
        OnWayland::SetUp();
        for (const char* name : {"A.BMP", "B.BMP"})
            write_file(windows_dir() + "/" + name, solid_bmp(8, 8, red));
        for (const char* name : {"P1.BMP", "P2.BMP", "P3.BMP", "P4.BMP"})
            write_file(windows_dir() + "/PICS/" + name, solid_bmp(8, 8, red));
        ASSERT_TRUE(weston.ok()) << weston.log();
        auto env = client(weston);
        env["WAYLAND_DEBUG"] = "client";
        ASSERT_TRUE(setup.start({build_dir() + "/bin/tavrcfg"}, env));
    }

    std::vector<ToplevelLog> toplevels() { return read_toplevels(setup.error_output()); }

    // What the program itself wrote, without the protocol log.
    std::string messages()
    {
        std::istringstream in(setup.error_output());
        std::string kept;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[", 0) != 0)
                kept += line + "\n";
        return kept;
    }

    // The toplevel titled `title` once it has a window geometry and has the keyboard.
    bool shown(const std::string& title, int keyboard_entries)
    {
        return wait_until([&] {
            const std::string& log = setup.error_output();
            std::size_t entries = 0;
            for (std::size_t at = log.find(".enter("); at != std::string::npos;
                 at = log.find(".enter(", at + 1))
                entries += log.compare(log.rfind(' ', at) + 1, 11, "wl_keyboard") == 0;
            for (const ToplevelLog& t : toplevels())
                if (t.title == title && t.geometry.width > 0)
                    return static_cast<int>(entries) >= keyboard_entries;
            return false;
        }, 30s);
    }

    ToplevelLog toplevel(const std::string& title)
    {
        for (const ToplevelLog& t : toplevels())
            if (t.title == title)
                return t;
        return {};
    }

    // weston's maximize key, then until the window is back at its own size.
    void maximize_and_see_it_return(const std::string& title, WaylandSize own)
    {
        ASSERT_TRUE(weston.x().xdotool({"key", "super+shift+m"}));
        ToplevelLog t;
        EXPECT_TRUE(wait_until([&] {
            t = toplevel(title);
            return !t.maximized.empty() && t.normal_requests > 0 && t.geometry == own;
        }, 30s)) << title << ": " << t.maximized.size() << " maximized configures, "
                 << t.normal_requests << " requests to be normal, geometry " << t.geometry.width
                 << " x " << t.geometry.height << weston.log();
        EXPECT_TRUE(t.geometry_met_maximized) << "the maximized configure was not met";
        EXPECT_TRUE(setup.running()) << messages();
    }

    void expect_fixed(const ToplevelLog& t)
    {
        EXPECT_GT(t.geometry.width, 0) << t.title;
        EXPECT_EQ(t.min, t.geometry) << t.title << ": min " << t.min.width << " x " << t.min.height
                                     << ", geometry " << t.geometry.width << " x " << t.geometry.height;
        EXPECT_EQ(t.max, t.geometry) << t.title << ": max " << t.max.width << " x " << t.max.height;
    }

    Weston weston{width, height, temp.path()};
    Process setup;
};

TEST_F(FixedSizeOnWayland, the_dialog_outlives_a_maximize_and_stores_what_add_all_picked)
{
    ASSERT_TRUE(shown("Tavrin Setup", 1)) << setup.error_output() << weston.log();
    const ToplevelLog dialog = toplevel("Tavrin Setup");
    expect_fixed(dialog);
    maximize_and_see_it_return("Tavrin Setup", dialog.geometry);
    // From "Add ->": two Tabs reach "Add All ->", two more OK.
    ASSERT_TRUE(weston.x().xdotool({"key", "--delay", "80", "Tab", "Tab", "Return", "Tab", "Tab",
                                    "Return"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << messages();
    const std::string stored = file_exists(ini()) ? read_file(ini()) : "";
    EXPECT_NE(stored.find("files=2"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Pic0=c:\\windows\\A.BMP"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Pic1=c:\\windows\\B.BMP"), std::string::npos) << stored;
}

// The keyboard-only way through the dialog, after a maximize: Shift+Tab wraps from "Add ->" to
// the directory list, Down and Enter enter [PICS]; two Shift+Tabs reach the bitmap list, three
// Downs pick P3.BMP; three Tabs reach "Add ->" with it still picked; two Shift+Tabs reach the
// delay field, whose text 7 replaces; Enter there is OK.
TEST_F(FixedSizeOnWayland, keyboard_alone_stores_a_folder_its_third_bitmap_and_a_delay)
{
    ASSERT_TRUE(shown("Tavrin Setup", 1)) << setup.error_output() << weston.log();
    maximize_and_see_it_return("Tavrin Setup", toplevel("Tavrin Setup").geometry);
    ASSERT_TRUE(weston.x().xdotool({"key", "--delay", "80", "shift+Tab", "Down", "Return", "shift+Tab",
                                    "shift+Tab", "Down", "Down", "Down", "Tab", "Tab", "Tab", "Return",
                                    "shift+Tab", "shift+Tab", "7", "Return"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << messages();
    const std::string stored = file_exists(ini()) ? read_file(ini()) : "";
    EXPECT_EQ(stored, "[SearchPath]\nDirec=C:\\windows\\PICS\n[DelayTime]\nTime=7\n[NumberSelected]\n"
                      "files=1\n[CurrentPictures]\nPic0=C:\\windows\\PICS\\P3.BMP\n");
}

TEST_F(FixedSizeOnWayland, the_help_window_tells_its_size_and_outlives_a_maximize)
{
    ASSERT_TRUE(shown("Tavrin Setup", 1)) << setup.error_output() << weston.log();
    // Six Tabs from "Add ->" reach Help.
    ASSERT_TRUE(weston.x().xdotool({"key", "--delay", "80", "Tab", "Tab", "Tab", "Tab", "Tab",
                                    "Tab", "Return"}));
    ASSERT_TRUE(shown("Tavrin Setup Help", 2)) << weston.log();
    const ToplevelLog help = toplevel("Tavrin Setup Help");
    expect_fixed(help);
    maximize_and_see_it_return("Tavrin Setup Help", help.geometry);
    wait_until([&] {
        weston.x().xdotool({"key", "Escape"});  // the help window, then the dialog
        return !setup.running();
    }, 30s, 500ms);
    const auto status = setup.wait(5s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << messages();
    EXPECT_FALSE(file_exists(ini()));
}

}  // namespace

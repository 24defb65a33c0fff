// The built setup program's help window under a private X server, with and without a window
// manager: it opens beside the dialog, Escape and the close button close it, and the dialog
// stays usable while it is open.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xwindows.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

const std::string dialog_title = "Tavrin Setup";
const std::string help_title = "Tavrin Setup Help";  // the page's <title>

struct Desk {
    const char* what;
    bool window_manager;
    int width, height;
};

void PrintTo(const Desk& desk, std::ostream* out) { *out << desk.what; }

class HelpWindow : public ProgramFixture, public ::testing::WithParamInterface<Desk> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        for (const char* name : {"ALPS.BMP", "BEACH.BMP"})
            write_file(windows_dir() + "/" + name, "BM");
        x = std::make_unique<XServer>(GetParam().width, GetParam().height);
        ASSERT_TRUE(x->ok());
        if (GetParam().window_manager) {
            wm = std::make_unique<WindowManager>(x->display());
            ASSERT_TRUE(wm->ok()) << "twm did not start";
        }
        ASSERT_TRUE(setup.start({build_dir() + "/bin/tavrcfg"}, environment(x->display())));
        ASSERT_TRUE(wait_until([&] { return window(dialog_title).id != 0; }, 30s))
            << setup.error_output();
    }

    ClientWindow window(const std::string& name) const { return client_window(x->display(), name); }

    // The keyboard to `name`'s window, with the pointer over it as a user's would be (a
    // window manager may give the focus to whatever lies under the pointer).
    bool keys_to(const std::string& name, const std::vector<std::string>& keys) const
    {
        const ClientWindow w = window(name);
        if (w.id == 0)
            return false;
        std::vector<std::string> args{"mousemove", std::to_string(w.client.x + 2),
                                      std::to_string(w.client.y + 2), "windowfocus", "--sync",
                                      std::to_string(w.id), "key", "--delay", "50"};
        args.insert(args.end(), keys.begin(), keys.end());
        return x->xdotool(args);
    }

    bool help_open() const { return window(help_title).id != 0; }

    std::unique_ptr<XServer> x;
    std::unique_ptr<WindowManager> wm;
    Process setup;
};

TEST_P(HelpWindow, opens_beside_the_dialog_closes_on_escape_and_close_and_leaves_it_usable)
{
    // The focus starts on "Add ->"; six Tabs reach Help.
    ASSERT_TRUE(keys_to(dialog_title, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"}));
    ASSERT_TRUE(wait_until([&] { return help_open(); }, 20s)) << setup.error_output();
    // Placed once the window manager (if any) has framed it.
    ClientWindow help, dialog;
    EXPECT_TRUE(wait_until([&] {
        help = window(help_title);
        dialog = window(dialog_title);
        return !help.frame.intersects(dialog.frame) && help.frame.inside(x->width(), x->height());
    }, 10s)) << "help at " << help.frame.x << "," << help.frame.y << " " << help.frame.width
             << "x" << help.frame.height << ", dialog at " << dialog.frame.x << ","
             << dialog.frame.y << " " << dialog.frame.width << "x" << dialog.frame.height;
    EXPECT_GE(help.client.width, 200);
    EXPECT_GE(help.client.height, 150);

    ASSERT_TRUE(keys_to(help_title, {"Escape"}));
    EXPECT_TRUE(wait_until([&] { return !help_open(); }, 20s));

    // Help has kept the focus in the dialog: Enter opens the window again.
    ASSERT_TRUE(keys_to(dialog_title, {"Return"}));
    ASSERT_TRUE(wait_until([&] { return help_open(); }, 20s));
    ASSERT_TRUE(ask_to_close(x->display(), window(help_title).id));
    EXPECT_TRUE(wait_until([&] { return !help_open(); }, 20s));
    EXPECT_TRUE(setup.running()) << "closing help ended the program";

    // With help open, the dialog takes the keys: back to "Add All ->", press it, on to OK.
    ASSERT_TRUE(keys_to(dialog_title, {"Return"}));
    ASSERT_TRUE(wait_until([&] { return help_open(); }, 20s));
    ASSERT_TRUE(keys_to(dialog_title, {"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
                                       "Return", "Tab", "Tab", "Return"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_NE(read_file(ini()).find("Pic1=c:\\windows\\BEACH.BMP"), std::string::npos)
        << read_file(ini());
}

// What the window manager is told of a window's size: "W by H" after `what`.
std::string size_hint(const std::string& display, unsigned long window, const std::string& what)
{
    auto env = base_environment();
    env["DISPLAY"] = display;
    const std::string hints = run({"xprop", "-id", std::to_string(window), "WM_NORMAL_HINTS"}, env).out;
    const std::size_t at = hints.find(what + ": ");
    return at == std::string::npos ? "" : hints.substr(at + what.size() + 2,
                                                        hints.find('\n', at) - at - what.size() - 2);
}

TEST_P(HelpWindow, dialog_and_help_tell_the_window_manager_their_fixed_size)
{
    ASSERT_TRUE(keys_to(dialog_title, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"}));
    ASSERT_TRUE(wait_until([&] { return help_open(); }, 20s)) << setup.error_output();
    for (const std::string& title : {dialog_title, help_title}) {
        SCOPED_TRACE(title);
        const ClientWindow w = window(title);
        const std::string size = std::to_string(w.client.width) + " by " + std::to_string(w.client.height);
        EXPECT_EQ(size_hint(x->display(), w.id, "program specified minimum size"), size);
        EXPECT_EQ(size_hint(x->display(), w.id, "program specified maximum size"), size);
    }
}

INSTANTIATE_TEST_SUITE_P(Desks, HelpWindow,
                         ::testing::Values(Desk{"bare_x_server", false, 1024, 768},
                                           Desk{"twm", true, 1024, 768},
                                           Desk{"small_screen", false, 800, 600}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

}  // namespace

// Both built programs when their display goes away under them, on X11 and on Wayland: each
// ends promptly with status 1 and says so in its own words, not the toolkit's.
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/weston.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

class DisplayGone : public ProgramFixture {};

TEST_F(DisplayGone, each_program_says_the_display_went_away_and_ends_with_status_1)
{
    const struct {
        const char* program;
        bool wayland;
    } cases[] = {{"tavrin", false}, {"tavrcfg", false}, {"tavrin", true}, {"tavrcfg", true}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.program) + (c.wayland ? " on Wayland" : " on X11");
        std::unique_ptr<XServer> x;
        std::unique_ptr<Weston> weston;
        auto env = environment("");
        if (c.wayland) {
            weston = std::make_unique<Weston>(800, 600, temp.path());
            ASSERT_TRUE(weston->ok()) << weston->log();
            weston->add_client_environment(env);
        } else {
            x = std::make_unique<XServer>(800, 600);
            ASSERT_TRUE(x->ok());
            env = environment(x->display());
        }
        const XServer& screen = c.wayland ? weston->x() : *x;
        const auto desktop = screen.grab();
        Process program;
        ASSERT_TRUE(program.start({build_dir() + "/bin/" + c.program}, env));
        // Its window is on the screen: the program holds its connection. (The show is black
        // on the black screen of a bare X server: there its window is what tells.)
        ASSERT_TRUE(wait_until([&] {
            return c.wayland ? screen.grab() != desktop : !screen.mapped_windows().empty();
        }, 30s))
            << what << ": nothing shown\n" << program.error_output();
        if (c.wayland)
            weston->stop();
        else
            x->stop();
        const auto status = program.wait(5s);
        ASSERT_TRUE(status.has_value()) << what << ": " << program.how_it_ended();
        EXPECT_EQ(*status, 1) << what;
        const std::string said = program.error_output();
        EXPECT_NE(said.find(std::string(c.program) + ": the display went away\n"), std::string::npos)
            << what << ": " << said;
        EXPECT_EQ(said.find("connection broke"), std::string::npos) << what << ": " << said;
    }
}

}  // namespace

// The desktop matches windows to their menu entries by the X class: each program's windows
// carry its own executable's name, as the entries' StartupWMClass says.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xtools.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ProgramWindowClass : public ProgramFixture {};

TEST_F(ProgramWindowClass, each_program_names_its_windows_after_itself)
{
    struct Case {
        const char* program;
        const char* title;
        const char* key;  // ends it
    };
    const Case cases[] = {{"tavrin", "Tavrin", "space"}, {"tavrcfg", "Tavrin Setup", "Escape"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // A new server for each program, so the search by title below meets only the windows of
        // the program under test.
        XServer x(800, 600);
        ASSERT_TRUE(x.ok());
        Process program;
        ASSERT_TRUE(program.start({build_dir() + "/bin/" + c.program}, environment(x.display())));
        unsigned long id = 0;
        ASSERT_TRUE(wait_until([&] {
            // The id stays 0, which no X window has, until a mapped window carries exactly this
            // title.
            for (const auto& w : x.mapped_windows())
                if (w.name == c.title)
                    id = w.id;
            return id != 0;
        }, 30s)) << program.error_output();
        auto env = base_environment();
        env["DISPLAY"] = x.display();
        const RunResult property = run({"xprop", "-id", std::to_string(id), "WM_CLASS"}, env);
        // The property holds two strings, the instance and the class, and both must be the
        // executable's name: for tavrcfg the whole output is WM_CLASS(STRING) = "tavrcfg",
        // "tavrcfg" and a newline.
        EXPECT_EQ(property.out, std::string("WM_CLASS(STRING) = \"") + c.program + "\", \"" + c.program + "\"\n");
        // Xvfb runs here without a window manager to hand out the focus, so xdotool sets it;
        // --sync waits for it to arrive, since the key goes to whichever window has the focus.
        ASSERT_TRUE(x.xdotool({"windowfocus", "--sync", std::to_string(id), "key", c.key}));
        const auto status = program.wait(30s);
        ASSERT_TRUE(status.has_value()) << "still running";
        EXPECT_EQ(*status, 0) << program.error_output();
    }
}

}  // namespace

// The built setup program under a private X server, driven by the keyboard alone.
#include "e2e/process.h"
#include "e2e/programfixture.h"
#include "e2e/xserver.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

class SetupProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        make_folder(windows_dir() + "/SUB");
        for (const char* name : {"BEACH.BMP", "ALPS.BMP", "notes.txt", "CITY.bmp"})
            write_file(windows_dir() + "/" + name, "BM");
    }

    bool start(const XServer& x)
    {
        if (!setup.start({build_dir() + "/bin/tavrcfg"}, environment(x.display())))
            return false;
        // The dialog is up when its window is mapped; give it the keyboard.
        return wait_until([&] {
            for (const auto& w : x.mapped_windows())
                if (w.name == "Tavrin Setup")
                    return x.xdotool({"windowfocus", "--sync", std::to_string(w.id)});
            return false;
        }, 30s);
    }

    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    Process setup;
};

TEST_F(SetupProgram, tab_to_add_all_enter_tab_to_ok_enter_stores_the_choice)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    // The focus starts on "Add ->"; two Tabs reach "Add All ->", two more reach OK.
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Return", "Tab", "Tab", "Return"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_EQ(lines(read_file(ini())),
              (std::vector<std::string>{"[SearchPath]", "Direc=c:\\windows", "[DelayTime]",
                                        "Time=15", "[NumberSelected]", "files=3",
                                        "[CurrentPictures]", "Pic0=c:\\windows\\ALPS.BMP",
                                        "Pic1=c:\\windows\\BEACH.BMP",
                                        "Pic2=c:\\windows\\CITY.bmp"}));
}

TEST_F(SetupProgram, escape_after_changes_stores_nothing)
{
    const std::string before = "[DelayTime]\nTime=5\n";
    write_file(ini(), before);
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Return", "Escape"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_EQ(read_file(ini()), before);
}

}  // namespace

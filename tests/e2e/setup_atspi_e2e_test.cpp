// The built setup program as a screen reader meets it: a Python client of the real AT-SPI
// bus (pyatspi, in a session bus of its own) reads the dialog's tree and works its controls
// through their actions; the settings file says what came of it.
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/weston.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Where the dialog runs: an X server, or a Wayland compositor (weston).
enum class Display { x11, wayland };

class SetupOverAtSpi : public ProgramFixture, public ::testing::WithParamInterface<Display> {
protected:
    // The folder the dialog starts in: deep enough that the dialog shows it shortened.
    const std::string folder = "A_RATHER_LONG_FOLDER_NAME_FOR_PICTURES\\AND_A_SECOND_ONE_INSIDE_IT";
    std::string host_folder() const { return windows_dir() + "/A_RATHER_LONG_FOLDER_NAME_FOR_PICTURES/AND_A_SECOND_ONE_INSIDE_IT"; }

    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (GetParam() == Display::x11) {
            x.emplace(1024, 768);
            ASSERT_TRUE(x->ok());
        } else {
            weston.emplace(1024, 768, temp.path());
            ASSERT_TRUE(weston->ok()) << weston->log();
        }
        for (const char* name : {"ALPS.BMP", "BEACH.BMP", "CITY.bmp"})
            write_file(host_folder() + "/" + name, "BM");
        write_file(ini(), "[SearchPath]\nDirec=c:\\windows\\" + folder + "\n[DelayTime]\nTime=9\n");
    }

    // The reader's run in `mode`, with its findings; Debian's own Python, which has pyatspi.
    RunResult reader(const std::string& mode)
    {
        auto env = environment(x ? x->display() : "");
        if (weston)
            weston->add_client_environment(env);
        return run({"dbus-run-session", "--", "/usr/bin/python3", source_dir() + "/tests/e2e/setup_atspi.py",
                    build_dir() + "/bin/tavrcfg", mode},
                   env, 90s);
    }

    // The reader found all as it should be.
    static void expect_reader_satisfied(const RunResult& result)
    {
        ASSERT_TRUE(result.finished) << result.out << result.err;
        EXPECT_EQ(result.exit_code, 0) << result.out << result.err;
    }

    std::optional<XServer> x;
    std::optional<Weston> weston;
};

// Each way a screen reader chooses a row: the row's action, the table, the selection interface.
TEST_P(SetupOverAtSpi, rows_chosen_by_their_actions_the_table_and_the_selection_are_stored)
{
    expect_reader_satisfied(reader("choose"));
    const std::string stored = read_file(ini());
    EXPECT_NE(stored.find("files=3"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\nTime=0\n"), std::string::npos) << stored;
    for (const char* name : {"BEACH.BMP", "CITY.bmp", "ALPS.BMP"})
        EXPECT_NE(stored.find("\\AND_A_SECOND_ONE_INSIDE_IT\\" + std::string(name) + "\n"), std::string::npos)
            << name << " in " << stored;
}

TEST_P(SetupOverAtSpi, a_folder_opened_by_its_rows_action_that_loops_back_says_why)
{
    std::filesystem::create_directory_symlink(host_folder(), host_folder() + "/LOOP");
    expect_reader_satisfied(reader("refused"));
}

// A folder where the file would go: the save cannot replace it.
TEST_P(SetupOverAtSpi, a_failed_save_is_an_alert_that_names_the_file)
{
    ASSERT_TRUE(std::filesystem::remove(ini()));
    make_folder(ini());
    expect_reader_satisfied(reader("alert"));
}

// An AT-SPI client that never says it is a screen reader still finds the dialog. CANCEL then
// stores nothing.
TEST_P(SetupOverAtSpi, a_client_that_is_no_screen_reader_finds_the_dialog_too)
{
    const std::string before = read_file(ini());
    expect_reader_satisfied(reader("unannounced"));
    EXPECT_EQ(read_file(ini()), before);
}

INSTANTIATE_TEST_SUITE_P(Displays, SetupOverAtSpi, ::testing::Values(Display::x11, Display::wayland),
                         [](const auto& param_info) { return param_info.param == Display::x11 ? "x11" : "wayland"; });

}  // namespace

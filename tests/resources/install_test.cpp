// `cmake --install` lays the data out under share/tavrin as the build tree has it.
#include "platform/kernel/datafolder.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>

namespace {

// Runs `cmake --install` of this build into `prefix`; false (with the log) when it failed.
::testing::AssertionResult install_into(const TempDir& prefix)
{
    // The single quotes keep folder names with blanks together in the shell. Both output streams
    // go to a log inside the prefix, which is read back when the command fails.
    const std::string command = std::string("'") + TAVRIN_CMAKE_COMMAND + "' --install '" + TAVRIN_BUILD_TREE
        + "' --prefix '" + prefix.path() + "' >'" + (prefix / "log") + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code: WEXITSTATUS has a meaning once
    // WIFEXITED has said that the shell ended by itself.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << read_file(prefix / "log");
}

TEST(Install, data_folder_is_laid_out_as_in_the_build_tree)
{
    TempDir prefix;
    ASSERT_TRUE(install_into(prefix));
    const std::string installed = prefix / "share/tavrin";
    for (const char* name : {"drive_c/windows/SUNSET.BMP", "drive_c/windows/AURORA.BMP", "drive_c/windows/MOUNTAIN.BMP",
                             "drive_c/windows/MANDEL.BMP", "drive_c/windows/PLASMA.BMP", "drive_c/windows/SEA.BMP",
                             "drive_c/windows/TILES.BMP", "drive_c/windows/MOIRE.BMP", "tavrcfg.html"}) {
        SCOPED_TRACE(name);
        const std::string built = read_file(data_folder() + "/" + name);
        // Two empty strings would compare equal, so the build tree's file must have content before
        // the comparison says anything.
        ASSERT_FALSE(built.empty());
        EXPECT_EQ(read_file(installed + "/" + name), built);
    }
}

// The manual pages go in compressed and name the data folder under the prefix installed to,
// whatever it is.
TEST(Install, manual_pages_name_the_installed_data_folder)
{
    TempDir prefix;
    ASSERT_TRUE(install_into(prefix));
    const std::string data = prefix / "share/tavrin";
    // Each page is paired with paths it must mention. They are built from this run's temporary
    // prefix, so a path fixed at build time cannot match.
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {"tavrin.1", {data + "/drive_c", data + "/drive_c/windows/"}},
        {"tavrcfg.1", {data + "/drive_c", data + "/tavrcfg.html"}},
    };
    for (const auto& [page, folders] : pages) {
        SCOPED_TRACE(page);
        const std::string compressed = prefix / ("share/man/man1/" + page + ".gz");
        const std::string text = prefix / page;
        // With -c gzip writes to standard output and leaves the installed page as it was; the text
        // lands beside the log.
        const std::string command = "gzip -d -c '" + compressed + "' >'" + text + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << compressed;
        const std::string page_text = read_file(text);
        for (const std::string& folder : folders)
            EXPECT_NE(page_text.find(folder), std::string::npos) << folder;
        // The prefix here is a temporary folder, so this usual system path in the text would mean
        // the page ignored the prefix.
        EXPECT_EQ(page_text.find("/usr/share/tavrin"), std::string::npos);
        EXPECT_EQ(page_text.find('@'), std::string::npos) << "a placeholder is left";
    }
}

}  // namespace

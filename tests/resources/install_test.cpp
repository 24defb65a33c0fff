// `cmake --install` lays the data out under share/tavrin as the build tree has it.
#include "platform/kernel/datafolder.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

TEST(Install, data_folder_is_laid_out_as_in_the_build_tree)
{
    const std::string build = TAVRIN_BUILD_TREE;
    TempDir prefix;
    const std::string command = std::string("'") + TAVRIN_CMAKE_COMMAND + "' --install '" + build + "' --prefix '"
        + prefix.path() + "' >'" + (prefix / "log") + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(prefix / "log");
    const std::string installed = prefix / "share/tavrin";
    for (const char* name : {"drive_c/windows/SUNSET.BMP", "drive_c/windows/AURORA.BMP", "drive_c/windows/MOUNTAIN.BMP",
                             "drive_c/windows/MANDEL.BMP", "drive_c/windows/PLASMA.BMP", "drive_c/windows/SEA.BMP",
                             "drive_c/windows/TILES.BMP", "drive_c/windows/MOIRE.BMP", "tavrcfg.html"}) {
        SCOPED_TRACE(name);
        const std::string built = read_file(data_folder() + "/" + name);
        ASSERT_FALSE(built.empty());
        EXPECT_EQ(read_file(installed + "/" + name), built);
    }
}

}  // namespace

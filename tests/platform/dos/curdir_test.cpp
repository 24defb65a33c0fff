/*
 * Checks the emulated DOS notion of a current drive with a current directory for each drive. The
 * fixture maps C: and D: to host folders, the tests move about with chdir and _chdrive, and
 * getdisk and getcurdir report the result. That state belongs to the dos functions and is kept
 * apart from the working directory of the process.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/curdir.h"

#include <climits>
#include <unistd.h>

namespace {

// Numbered from A = 0 as getdisk does. _chdrive and getcurdir count from A = 1, hence the C + 1
// and D + 1 below, and getcurdir takes 0 for the current drive.
constexpr int C = 2, D = 3;

class CurDirTest : public DosTreeFixture {
protected:
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        map_drive("c:", "c");
        map_drive("d:", "d");
        make_folder(host("c/windows/pictures"));
        make_folder(host("d/Sub"));
        write_file(host("c/file.txt"), "");
    }

    // The root gives an empty string, so failure needs a text of its own that no directory can
    // have.
    static std::string curdir(int drive)
    {
        char buffer[260] = "unchanged";
        return dos::getcurdir(drive, buffer) == 0 ? buffer : "<failed>";
    }
};

TEST_F(CurDirTest, starts_on_c_at_every_root)
{
    EXPECT_EQ(dos::getdisk(), C);
    EXPECT_EQ(curdir(0), "");
    EXPECT_EQ(curdir(C + 1), "");
    EXPECT_EQ(curdir(D + 1), "");
}

TEST_F(CurDirTest, chdrive_accepts_only_mapped_drives)
{
    const struct {
        int drive;
        int result;
    } cases[] = {{4, 0}, {3, 0}, {1, -1}, {5, -1}, {26, -1}, {0, -1}, {27, -1}, {-64, -1},
                 {INT_MIN, -1}};
    for (const auto& row : cases) {
        // Puts the drive back to C for each row, so a refused change can be told from one that
        // took effect.
        dos::reset_state();
        EXPECT_EQ(dos::_chdrive(row.drive), row.result) << row.drive;
        EXPECT_EQ(dos::getdisk(), row.result == 0 ? row.drive - 1 : C) << row.drive;
    }
}

TEST_F(CurDirTest, chdir_sets_the_named_drives_directory_but_not_the_drive)
{
    ASSERT_EQ(dos::chdir("d:\\SUB"), 0);
    EXPECT_EQ(dos::getdisk(), C);
    EXPECT_EQ(curdir(D + 1), "Sub");  // the host's letter case
    EXPECT_EQ(curdir(0), "");
    // Once D: is current, drive 0 must show the directory set earlier, although it was set while
    // C: was current.
    ASSERT_EQ(dos::_chdrive(D + 1), 0);
    EXPECT_EQ(curdir(0), "Sub");
    ASSERT_EQ(dos::chdir("C:\\windows\\pictures"), 0);
    EXPECT_EQ(curdir(C + 1), "windows\\pictures");
    EXPECT_EQ(curdir(0), "Sub");
}

// Each step starts where the last one ended, so their order matters. Going up from the root stays
// at the root without an error.
TEST_F(CurDirTest, chdir_moves_relative_to_the_current_directory)
{
    const struct {
        const char* path;
        const char* directory;
    } steps[] = {
        {"WINDOWS", "windows"},   {"pictures", "windows\\pictures"}, {"..", "windows"},
        {"..\\..", ""},           {"..", ""},                        {"\\windows\\", "windows"},
        {".", "windows"},         {"C:\\", ""},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(dos::chdir(step.path), 0) << step.path;
        EXPECT_EQ(curdir(0), step.directory) << step.path;
    }
}

// In turn a file, a missing name, an unmapped drive, an empty path and a name holding a tab.
TEST_F(CurDirTest, failed_chdir_keeps_the_directory)
{
    ASSERT_EQ(dos::chdir("C:\\windows"), 0);
    for (const char* path : {"C:\\file.txt", "C:\\missing", "E:\\", "", "C:\\win\tdows"}) {
        EXPECT_EQ(dos::chdir(path), -1) << path;
        EXPECT_EQ(curdir(0), "windows") << path;
    }
    EXPECT_EQ(dos::chdir(nullptr), -1);
}

TEST_F(CurDirTest, getcurdir_refuses_bad_drives_and_buffers)
{
    // A: and E: are not mapped, and 27 and -1 name no drive letter.
    for (const int drive : {1, 5, 27, -1})
        EXPECT_EQ(curdir(drive), "<failed>") << drive;
    EXPECT_EQ(dos::getcurdir(0, nullptr), -1);
}

TEST_F(CurDirTest, process_working_directory_is_never_touched)
{
    char before[PATH_MAX];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(dos::chdir("C:\\windows\\pictures"), 0);
    ASSERT_EQ(dos::_chdrive(D + 1), 0);
    char after[PATH_MAX];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

TEST_F(CurDirTest, reset_state_returns_to_c_at_the_root)
{
    ASSERT_EQ(dos::chdir("C:\\windows"), 0);
    ASSERT_EQ(dos::_chdrive(D + 1), 0);
    dos::reset_state();
    EXPECT_EQ(dos::getdisk(), C);
    EXPECT_EQ(curdir(C + 1), "");
}

}  // namespace

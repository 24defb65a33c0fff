#include "platform/user/dlgdirlisting.h"

#include "platform/dos/curdir.h"
#include "platform/user/dlgdir.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr UINT setup_attributes = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;

// Drive C: is <temp>/c, drive D: is <temp>/d.
class DirListingTest : public WindowsDirFixture {
protected:
    void SetUp() override
    {
        WindowsDirFixture::SetUp();
        for (const char* folder : {"c/b", "c/A", "c/a", "c/_x", "c/Z", "c/.hidden", "c/A/deep", "d"})
            make_folder(temp() / folder);
        write_file(temp() / "c/f.bmp", "BM");
        std::filesystem::create_directory_symlink(temp() / "c/b", temp() / "c/link");
        std::filesystem::create_directory_symlink(temp() / "gone", temp() / "c/broken");
        ASSERT_TRUE(map_drive(windir(), 'c', temp() / "c"));
        ASSERT_TRUE(map_drive(windir(), 'D', temp() / "d"));
        dos::reset_state();
    }
    void TearDown() override
    {
        dos::reset_state();
        WindowsDirFixture::TearDown();
    }

    static std::vector<std::string> shown(UINT attributes = setup_attributes)
    {
        std::vector<std::string> rows;
        for (const DirListEntry& entry : current_directory_rows(attributes))
            rows.push_back(dir_list_text(entry));
        return rows;
    }
    static bool enter(const std::string& spec)
    {
        const auto parts = split_dir_spec(spec);
        return parts && enter_spec_directory(*parts);
    }
};

TEST_F(DirListingTest, root_lists_folders_in_byte_order_then_drives_without_parent)
{
    const std::vector<std::string> expected = {"[A]", "[Z]", "[_x]", "[a]", "[b]", "[link]",
                                               "[-c-]", "[-d-]"};
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(current_directory_text(), "C:\\");
}

TEST_F(DirListingTest, attributes_choose_folders_and_drives)
{
    EXPECT_EQ(shown(DDL_EXCLUSIVE | DDL_DRIVES), (std::vector<std::string>{"[-c-]", "[-d-]"}));
    EXPECT_EQ(shown(DDL_EXCLUSIVE | DDL_DIRECTORY).size(), 6u);
    ASSERT_TRUE(enter("A\\*.*"));
    EXPECT_EQ(shown(DDL_EXCLUSIVE | DDL_DIRECTORY),
              (std::vector<std::string>{"[deep]", "[..]"}));
}

TEST_F(DirListingTest, spec_directories_become_current)
{
    struct Step {
        const char* spec;
        bool ok;
        const char* current;
    };
    const Step steps[] = {
        {"*.*", true, "C:\\"},
        {"a\\*.bmp", true, "C:\\a"},          // exact name first
        {"..\\*.bmp", true, "C:\\"},
        {"z\\*.*", true, "C:\\Z"},            // else ignoring case
        {"..\\..\\..\\*.*", true, "C:\\"},    // never above the root
        {"\\A\\deep\\*.*", true, "C:\\A\\deep"},
        {"d:*.*", true, "D:\\"},
        {"c:*.*", true, "C:\\A\\deep"},       // each drive keeps its own directory
        {"nosuch\\*.*", false, "C:\\A\\deep"},
        {"e:*.*", false, "C:\\A\\deep"},      // not mapped
        {"d:\\nosuch\\*.*", false, "C:\\A\\deep"},  // neither the drive nor the directory
        {"c:\\f.bmp\\*.*", false, "C:\\A\\deep"},   // a file is no directory
        {"c:\\broken\\*.*", false, "C:\\A\\deep"},
        {"c:\\link\\*.*", true, "C:\\link"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(enter(step.spec), step.ok) << step.spec;
        EXPECT_EQ(current_directory_text(), step.current) << step.spec;
    }
}

TEST_F(DirListingTest, directories_too_long_for_a_dos_path_are_refused)
{
    const std::string long_name(250, 'L');
    make_folder(temp() / ("c/" + long_name + "/abcdefgh"));
    ASSERT_TRUE(enter(long_name + "\\*.*"));  // C:\ and 250 characters: 253
    EXPECT_EQ(current_directory_text(), "C:\\" + long_name);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[abcdefgh]", "[..]", "[-c-]", "[-d-]"}));
    EXPECT_FALSE(enter("abcdefgh\\*.*"));    // would be 262
    EXPECT_EQ(current_directory_text(), "C:\\" + long_name);
}

}  // namespace

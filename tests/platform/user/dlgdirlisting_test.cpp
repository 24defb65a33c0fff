/*
 * Enters directories by DOS specs on two mapped drives and reads back the rows and the current
 * directory. A spec goes through split_dir_spec to enter_spec_directory, and the outcome is seen
 * through current_directory_text and current_directory_rows. The current drive and directories are
 * state that lives outside the fixture, so it is reset around each test. Steps within a test build
 * on each other, as a relative spec starts from where the last one led.
 */
#include "platform/user/dlgdirlisting.h"

#include "platform/dos/curdir.h"
#include "platform/user/dlgdir.h"
#include "support/files.h"
#include "support/withoutoverride.h"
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
        // "A" beside "a" tests exact matching before matching without case, and needs a file
        // system that tells them apart. "_x" and "Z" pin the byte order, and ".hidden" must not be
        // listed.
        for (const char* folder : {"c/b", "c/A", "c/a", "c/_x", "c/Z", "c/.hidden", "c/A/deep", "d"})
            make_folder(temp() / folder);
        write_file(temp() / "c/f.bmp", "BM");
        // A link to a folder is listed and entered like a folder. The next one has no target, so
        // it is neither listed nor entered.
        std::filesystem::create_directory_symlink(temp() / "c/b", temp() / "c/link");
        std::filesystem::create_directory_symlink(temp() / "gone", temp() / "c/broken");
        ASSERT_TRUE(map_drive(windir(), 'c', temp() / "c"));
        ASSERT_TRUE(map_drive(windir(), 'D', temp() / "d"));
        // The tests count on starting at C:\, whatever directory an earlier test left current.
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
        // The rows are kept in the order they arrive, so comparing with a list also checks the
        // order.
        for (const DirListEntry& entry : current_directory_rows(attributes))
            rows.push_back(dir_list_text(entry));
        return rows;
    }
    // This is no mere query: on success the directory has become the current one.
    static bool enter(const std::string& spec) { return refusal_of(spec).empty(); }
    // The folder named and the reason, "folder: reason"; empty when it was entered.
    static std::string refusal_of(const std::string& spec)
    {
        const auto parts = split_dir_spec(spec);
        if (!parts)
            return "bad pattern";
        const auto refusal = enter_spec_directory(*parts);
        return refusal ? refusal->folder + ": " + refusal->why.reason() : std::string();
    }
};

TEST_F(DirListingTest, root_lists_folders_in_byte_order_then_drives_without_parent)
{
    // In byte order capitals come before "_", and "_" before small letters: 0x41, 0x5A, 0x5F,
    // 0x61. The file f.bmp, the hidden folder and the broken link give no row.
    const std::vector<std::string> expected = {"[A]", "[Z]", "[_x]", "[a]", "[b]", "[link]",
                                               "[-c-]", "[-d-]"};
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(current_directory_text(), "C:\\");
}

TEST_F(DirListingTest, attributes_choose_folders_and_drives)
{
    EXPECT_EQ(shown(DDL_EXCLUSIVE | DDL_DRIVES), (std::vector<std::string>{"[-c-]", "[-d-]"}));
    // The six are A, Z, _x, a, b and link.
    EXPECT_EQ(shown(DDL_EXCLUSIVE | DDL_DIRECTORY).size(), 6u);
    ASSERT_TRUE(enter("A\\*.*"));
    // The parent row follows the folders instead of being sorted among them, although "." comes
    // before "d" in byte order.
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
    // The order of the steps matters. Climbing three levels starts from C:\Z and stops at the
    // root, and "c:*.*" finds C:\A\deep only because it was entered before the switch to D:. A
    // refused step must leave the directory of the step before it.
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
    // A separator and eight letters on top of 253 make 262, over the limit of 259.
    EXPECT_FALSE(enter("abcdefgh\\*.*"));    // would be 262
    EXPECT_EQ(current_directory_text(), "C:\\" + long_name);
}

// A folder that cannot be entered is named, with the reason in words, and nothing changes:
// the current drive and directory stay, and so would the lists built from them.
TEST_F(DirListingTest, folders_that_cannot_be_entered_say_why)
{
    const std::string name_250(250, 'L');  // C:\ and 250: 253, room for "\*.bmp" exactly
    // The folder's own name fits, as 3 + 251 is 254, but "\*.bmp" adds 6 and makes 260, one too
    // many. That is a different refusal from a folder whose own name is too long.
    const std::string name_251(251, 'M');
    for (const char* folder : {"c/locked", "c/listonly", "c/A/loops"})
        make_folder(temp() / folder);
    make_folder(temp() / ("c/" + name_250));
    make_folder(temp() / ("c/" + name_251));
    // Both links lead to c/A, which is already on the path to them. The relative target "." is
    // resolved from the folder that holds the link, so "self" is c/A too.
    std::filesystem::create_directory_symlink(temp() / "c/A", temp() / "c/A/loops/back");
    std::filesystem::create_directory_symlink(".", temp() / "c/A/self");
    std::filesystem::permissions(temp() / "c/locked", std::filesystem::perms::none);
    // Read permission without search permission lets the names be listed but nothing inside be
    // opened, hence a reason of its own.
    std::filesystem::permissions(temp() / "c/listonly", std::filesystem::perms::owner_read);
    struct Case {
        std::string spec;
        std::string refusal;  // empty: entered
    };
    // The folder of ten X is never made, yet the refusal is about length: 253 + 1 + 10 is 264. So
    // the length is judged before existence, while the short name "gone" gets the answer that it
    // does not exist.
    const Case cases[] = {
        {"locked\\*.bmp", "C:\\locked: you are not allowed to read it"},
        {"listonly\\*.bmp", "C:\\listonly: you are not allowed to open what it holds"},
        {"A\\loops\\back\\*.bmp",
         "C:\\A\\loops\\back: it is C:\\A again, reached through a symbolic link that loops back"},
        {"A\\self\\*.bmp",
         "C:\\A\\self: it is C:\\A again, reached through a symbolic link that loops back"},
        {"gone\\*.bmp", "C:\\gone: it does not exist (any more)"},
        {"f.bmp\\*.bmp", "C:\\f.bmp: it is not a folder"},
        {"e:*.bmp", "E:: its drive is not mapped"},
        {name_250 + "\\*.bmp", ""},  // 253 + "\\*.bmp": 259
        {"\\" + name_251 + "\\*.bmp",
         "C:\\" + name_251 + ": the full names of the files in it would be longer than 259 characters"},
        {"\\" + name_250 + "\\" + std::string(10, 'X') + "\\*.bmp",
         "C:\\" + name_250 + "\\" + std::string(10, 'X') + ": its full name would be longer than 259 characters"},
    };
    // A privileged process such as root passes permission checks, so the locked and listonly cases
    // depend on this guard. It has to stay in scope for the whole loop.
    WithoutPermissionOverride as_a_user;
    ASSERT_TRUE(as_a_user.ok());
    for (const Case& c : cases) {
        ASSERT_TRUE(enter("c:\\*.*"));
        EXPECT_EQ(refusal_of(c.spec), c.refusal) << c.spec;
        if (!c.refusal.empty()) {
            EXPECT_EQ(current_directory_text(), "C:\\") << c.spec << ": nothing changes";
        }
    }
}

// A folder reached through a link to a folder beside it, not above it, is no loop.
TEST_F(DirListingTest, a_link_to_a_folder_beside_is_entered)
{
    // The link leads to c/b, and the only folder above it on this path is c. The current directory
    // keeps the name of the link, not that of its target.
    ASSERT_TRUE(enter("link\\*.*"));
    EXPECT_EQ(current_directory_text(), "C:\\link");
}

}  // namespace

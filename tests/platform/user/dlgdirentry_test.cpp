/*
 * Turns directory list entries into list rows and selection texts and back, and splits DOS file
 * specs into drive, directory and name. The tests are tables of plain strings and touch no file
 * system. The first table runs in both directions, so a change to how rows are written must be
 * matched in how they are read. The spec table fixes the defaults that a caller gets for parts the
 * spec leaves out.
 */
#include "platform/user/dlgdirentry.h"

#include <gtest/gtest.h>

namespace {

TEST(DirListRows, each_kind_shows_and_selects_in_its_form)
{
    struct Case {
        DirListEntry entry;
        const char* shown;
        const char* selected;
    };
    const Case cases[] = {
        {{DirEntryKind::folder, "PICTURES"}, "[PICTURES]", "PICTURES\\"},
        {{DirEntryKind::folder, "a b]c"}, "[a b]c]", "a b]c\\"},
        {{DirEntryKind::parent, ".."}, "[..]", "..\\"},
        {{DirEntryKind::drive, "c"}, "[-c-]", "c:"},
        {{DirEntryKind::file, "FOREST.BMP"}, "FOREST.BMP", "FOREST.BMP"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dir_list_text(c.entry), c.shown);
        EXPECT_EQ(dir_select_text(c.entry), c.selected);
        // Reading the row back must give the entry it came from. "[a b]c]" loses just its outer
        // brackets, so the inner one stays in the name.
        const DirListEntry back = parse_dir_list_text(c.shown);
        EXPECT_EQ(back.kind, c.entry.kind) << c.shown;
        EXPECT_EQ(back.name, c.entry.name) << c.shown;
    }
}

TEST(DirListRows, odd_rows_read_as_files)
{
    for (const char* row : {"", "[", "[]", "]x[", "[-c-"})
        EXPECT_EQ(parse_dir_list_text(row).kind, DirEntryKind::file) << row;
    // The drive form needs a letter between the dashes, so a digit leaves an ordinary bracketed
    // folder. A capital drive letter comes back in lower case.
    EXPECT_EQ(parse_dir_list_text("[-1-]").kind, DirEntryKind::folder);
    EXPECT_EQ(parse_dir_list_text("[-D-]").name, "d");
}

TEST(DirSpecs, split_into_drive_directory_and_name)
{
    struct Case {
        const char* spec;
        char drive;
        const char* directory;
        const char* name;
    };
    const Case cases[] = {
        {"*.*", 0, "", "*.*"},
        {"", 0, "", "*.*"},
        {"c:\\windows\\*.bmp", 'c', "\\windows", "*.bmp"},
        {"C:*.bmp", 'c', "", "*.bmp"},
        {"d:", 'd', "", "*.*"},
        {"..\\*.bmp", 0, "..", "*.bmp"},
        {"PICTURES\\*.bmp", 0, "PICTURES", "*.bmp"},
        {"a/b/*.x", 0, "a/b", "*.x"},
        {"\\*.*", 0, "\\", "*.*"},
        {"c:\\", 'c', "\\", "*.*"},
        {"pictures\\", 0, "pictures", "*.*"},
        {"FOREST.BMP", 0, "", "FOREST.BMP"},
    };
    for (const Case& c : cases) {
        // A missing drive is 0 and a missing name is "*.*". The separator before the name is
        // dropped unless it is the root itself: "c:\windows\*.bmp" gives "\windows", but "c:\"
        // keeps "\".
        const auto parts = split_dir_spec(c.spec);
        ASSERT_TRUE(parts) << c.spec;
        EXPECT_EQ(parts->drive, c.drive) << c.spec;
        EXPECT_EQ(parts->directory, c.directory) << c.spec;
        EXPECT_EQ(parts->name, c.name) << c.spec;
    }
    EXPECT_FALSE(split_dir_spec("1:\\x"));
    EXPECT_FALSE(split_dir_spec("::"));
}

}  // namespace

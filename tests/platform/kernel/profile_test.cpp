/*
 * Checks the Windows-style profile calls from the caller's side, against real files in a Windows
 * directory that the fixture provides. Writes change a copy in memory that reads see at once;
 * flush_profile_files, or a write call with its names and value null, carries it to the disk. The
 * tests therefore look at both ends, what a read returns and what bytes, links and permissions lie
 * in the folder, and must flush before they judge a save. A refused call returns false or the
 * default and leaves its reason in profile_last_refusal.
 */
#include "platform/kernel/profile.h"
#include "platform/kernel/profile_store.h"

#include "common/settings.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Passed as a bare name; the calls look it up in the Windows directory, where ini_path() gives the
// same file for direct access.
constexpr const char* ini = settings::file_name;

class Profile : public WindowsDirFixture {
protected:
    // Returns the text up to the terminating zero that the call writes. The default <d> occurs in
    // none of the files written here, so getting it back means that the key was not found or the
    // file was not read.
    std::string read_string(const char* section, const char* key, const char* fallback = "<d>",
                            int size = 260)
    {
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
        GetPrivateProfileString(section, key, fallback, buffer.data(), size, ini);
        return buffer.data();
    }
    // Writes the file directly, past the profile calls, as another program would.
    void put(const std::string& bytes) { write_file(ini_path(), bytes); }
};

// The setup program's save, one call each, in its order.
void save_settings(const char* directory, int delay, const std::vector<std::string>& pictures)
{
    using namespace settings;
    WritePrivateProfileString(section_search_path, key_directory, directory, ini);
    WritePrivateProfileString(section_delay_time, key_time, std::to_string(delay).c_str(), ini);
    WritePrivateProfileString(section_number_selected, key_count_setup,
                              std::to_string(pictures.size()).c_str(), ini);
    // A null key and value drop the whole section before its keys are written anew. Without this,
    // going from five pictures to three would leave Pic3 and Pic4 behind.
    WritePrivateProfileString(section_current_pictures, nullptr, nullptr, ini);
    // Keys count from 0, so two pictures become Pic0 and Pic1 while the count stored above is 2.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        char key[picture_key_size];
        make_picture_key(static_cast<int>(i), key, sizeof key);
        WritePrivateProfileString(section_current_pictures, key, pictures[i].c_str(), ini);
    }
}

}  // namespace

TEST_F(Profile, setup_save_on_no_file_gives_the_documented_eight_lines)
{
    // Sections come out in the order in which they are first written. Removing a picture section
    // that does not exist yet must leave no trace in the result.
    save_settings("c:\\windows", 20, {"c:\\windows\\FIRST.BMP", "c:\\windows\\SECOND.BMP"});
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_file(ini_path()),
              "[SearchPath]\n"
              "Direc=c:\\windows\n"
              "[DelayTime]\n"
              "Time=20\n"
              "[NumberSelected]\n"
              "files=2\n"
              "[CurrentPictures]\n"
              "Pic0=c:\\windows\\FIRST.BMP\n"
              "Pic1=c:\\windows\\SECOND.BMP\n");
}

TEST_F(Profile, a_later_save_without_selections_drops_the_picture_section)
{
    save_settings("c:\\windows", 20, {"c:\\windows\\FIRST.BMP", "c:\\windows\\SECOND.BMP"});
    ASSERT_TRUE(flush_profile_files());
    // The first save is already on disk, so this one edits existing text: the directory and the
    // count change in place, while the picture section is removed and, with an empty list, not
    // written again.
    save_settings("C:\\PICTURES", 20, {});
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_file(ini_path()),
              "[SearchPath]\nDirec=C:\\PICTURES\n[DelayTime]\nTime=20\n[NumberSelected]\nfiles=0\n");
}

TEST_F(Profile, a_shorter_list_leaves_no_old_picture_keys)
{
    save_settings("c:\\p", 5, {"a", "b", "c", "d", "e"});
    // There is no flush between the two saves, so the removal has to work on changes that are
    // still pending.
    save_settings("c:\\p", 5, {"a", "b", "c"});
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_string("CurrentPictures", "Pic2"), "c");
    EXPECT_EQ(read_string("CurrentPictures", "Pic3"), "<d>");
    EXPECT_EQ(GetPrivateProfileInt("NumberSelected", "Files", 0, ini), 3);
}

TEST_F(Profile, missing_file_section_or_key_gives_the_default_and_creates_nothing)
{
    EXPECT_EQ(read_string("CurrentPictures", "Pic0"), "<d>");
    EXPECT_EQ(GetPrivateProfileInt("DelayTime", "Time", -1, ini), -1);
    EXPECT_FALSE(file_exists(windir())) << "reading must not create the Windows directory";

    put("[DelayTime]\nTime=20\n");
    EXPECT_EQ(read_string("CurrentPictures", "Pic0"), "<d>");
    EXPECT_EQ(read_string("DelayTime", "Other"), "<d>");
    // A null default counts as empty text.
    EXPECT_EQ(read_string("DelayTime", "Other", nullptr), "");
    EXPECT_EQ(GetPrivateProfileInt("DelayTime", "Other", 10, ini), 10);
    // A null section or key gives the default here, not the list of names that the Windows call of
    // this name returns.
    EXPECT_EQ(read_string(nullptr, "Time"), "<d>");
    EXPECT_EQ(read_string("DelayTime", nullptr), "<d>");
}

TEST_F(Profile, values_are_cut_to_the_buffer_and_always_ended)
{
    put("[S]\nname=c:\\windows\\FOREST.BMP\n");
    // The size includes the terminating zero: 11 leaves room for the ten characters of c:\windows,
    // and 1 for the zero alone.
    const struct {
        int size;
        std::string expected;
    } cases[] = {
        {1, ""},
        {2, "c"},
        {11, "c:\\windows"},
        {24, "c:\\windows\\FOREST.BMP"},
        {260, "c:\\windows\\FOREST.BMP"},
    };
    for (const auto& c : cases) {
        // Longer than the largest size in the table, so looking at the byte behind the zero stays
        // inside the buffer.
        std::vector<char> buffer(300, '#');
        const int copied = GetPrivateProfileString("S", "name", "", buffer.data(), c.size, ini);
        EXPECT_EQ(std::string(buffer.data()), c.expected) << "size " << c.size;
        // The result counts the characters copied, without the zero.
        EXPECT_EQ(copied, static_cast<int>(c.expected.size()));
        EXPECT_EQ(buffer[c.expected.size() + 1], '#') << "wrote past the zero, size " << c.size;
    }
    char untouched = '#';
    // With size 0 there is no room even for the zero, so nothing may be written. A null buffer
    // likewise yields 0, although size 10 is given with it.
    EXPECT_EQ(GetPrivateProfileString("S", "name", "", &untouched, 0, ini), 0);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(GetPrivateProfileString("S", "name", "", nullptr, 10, ini), 0);

    char small[4];
    // The default is cut by the same rule as a value: size 4 gives three characters and the zero.
    GetPrivateProfileString("S", "missing", "long default", small, sizeof small, ini);
    EXPECT_STREQ(small, "lon");
}

TEST_F(Profile, the_count_written_as_files_is_read_as_Files)
{
    WritePrivateProfileString("NumberSelected", "files", "3", ini);
    EXPECT_EQ(GetPrivateProfileInt("numberselected", "Files", 0, ini), 3);
    // Flushed here so that no change is pending when put replaces the file with one that spells
    // its names differently.
    ASSERT_TRUE(flush_profile_files());
    put("[CURRENTPICTURES]\npic0=x\n");
    EXPECT_EQ(read_string("CurrentPictures", "Pic0"), "x");
}

TEST_F(Profile, integer_values_read_as_16_bit_decimal)
{
    // A key that is present gives a number, not the default: x12 has no leading digit and reads as
    // 0 instead of 9, and 70000 stops at 32767.
    put("[D]\nneg=-5\nbig=70000\nx=x12\nempty=\nblank=   42 \n");
    EXPECT_EQ(GetPrivateProfileInt("D", "neg", 0, ini), -5);
    EXPECT_EQ(GetPrivateProfileInt("D", "big", 0, ini), 32767);
    EXPECT_EQ(GetPrivateProfileInt("D", "x", 9, ini), 0);
    EXPECT_EQ(GetPrivateProfileInt("D", "empty", 9, ini), 0) << "present but empty is not missing";
    EXPECT_EQ(GetPrivateProfileInt("D", "blank", 0, ini), 42);
    EXPECT_EQ(GetPrivateProfileInt("D", "missing", -1, ini), -1);
}

TEST_F(Profile, writes_wait_for_the_flush_and_reads_see_them_first)
{
    put("[S]\nk=old\n");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "new", ini));
    EXPECT_EQ(read_string("S", "k"), "new");
    EXPECT_EQ(read_file(ini_path()), "[S]\nk=old\n") << "nothing reaches the disk before the flush";
    // With section, key and value all null the call writes no entry and flushes instead.
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, ini));
    EXPECT_EQ(read_file(ini_path()), "[S]\nk=new\n");
}

TEST_F(Profile, a_file_changed_on_disk_is_read_again)
{
    put("[S]\nk=one\n");
    EXPECT_EQ(read_string("S", "k"), "one");
    put("[S]\nk=three\n");  // in place, another size
    EXPECT_EQ(read_string("S", "k"), "three");
    // The words three and fives are equally long, so the size cannot give this change away; the
    // rename puts a different file under the name.
    write_file(ini_path() + ".new", "[S]\nk=fives\n");  // same size, replaced by rename
    ASSERT_EQ(rename((ini_path() + ".new").c_str(), ini_path().c_str()), 0);
    EXPECT_EQ(read_string("S", "k"), "fives");
    // Once the file is gone, the values remembered from it must go too.
    ASSERT_EQ(unlink(ini_path().c_str()), 0);
    EXPECT_EQ(read_string("S", "k"), "<d>");
}

TEST_F(Profile, removing_keys_and_sections_keeps_the_rest_of_the_file)
{
    // The CRLF ends show whether the added line b=2 follows the style of the file. Names passed in
    // lower case must still match [Drop], [Keys] and Gone.
    put("; kept comment\r\n[Keep]\r\nA=1\r\n[Drop]\r\nx=1\r\n[Keys]\r\nGone=1\r\nStay=2\r\n");
    // A null key removes the whole section; a null value, as in the next call, removes just that
    // key.
    EXPECT_TRUE(WritePrivateProfileString("drop", nullptr, nullptr, ini));
    EXPECT_TRUE(WritePrivateProfileString("keys", "gone", nullptr, ini));
    EXPECT_TRUE(WritePrivateProfileString("Keep", "b", "2", ini));
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_file(ini_path()), "; kept comment\r\n[Keep]\r\nA=1\r\nb=2\r\n[Keys]\r\nStay=2\r\n");
}

TEST_F(Profile, writes_that_would_break_the_file_are_refused_and_leave_it_untouched)
{
    const std::string before = "[S]\nk=v\n";
    put(before);
    // These texts would change the structure of the file when read back: the first value would add
    // a key b of its own. A key made of blanks counts as empty. A section name is checked for a
    // removal just as for a write.
    const struct {
        const char* what;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"line break in a value", "S", "k", "a\nb=c"},
        {"carriage return in a value", "S", "k", "a\rb"},
        {"key with '='", "S", "a=b", "v"},
        {"key starting with '['", "S", "[T]", "v"},
        {"key starting with ';'", "S", ";k", "v"},
        {"empty key", "S", "  ", "v"},
        {"line break in a key", "S", "k\nj", "v"},
        {"section with ']'", "S]x", "k", "v"},
        {"line break in a section", "S\n[T", "k", "v"},
        {"line break in a removed section", "S\n", nullptr, nullptr},
        {"no section", nullptr, "k", "v"},
    };
    for (const auto& c : cases) {
        // The refusal comes from the call itself and leaves nothing pending, so the flush after
        // the loop has nothing to do and succeeds.
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, ini)) << c.what;
        EXPECT_NE(profile_last_refusal(), nullptr) << c.what;
    }
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_file(ini_path()), before);
    EXPECT_EQ(read_string("S", "k"), "v");
}

TEST_F(Profile, only_bare_names_in_the_windows_directory_are_used)
{
    make_folder(windir());
    // This file really exists and holds a k, so a name that led out of the Windows directory would
    // bring back its value instead of the default.
    write_file(temp() / "config/outside.ini", "[S]\nk=outside\n");
    // Both kinds of slash, a drive letter, the two dot names, a control character, an empty name
    // and null all have to be turned away, for reads as well as writes.
    const char* refused[] = {"", "../outside.ini", "sub/tavrin.ini", "/tmp/tavrin.ini",
                             "..\\outside.ini", "c:tavrin.ini", ".", "..", "tab\there.ini",
                             nullptr};
    for (const char* name : refused) {
        const char* shown = name ? name : "(null)";
        char buffer[32];
        GetPrivateProfileString("S", "k", "dflt", buffer, sizeof buffer, name);
        EXPECT_STREQ(buffer, "dflt") << shown;
        EXPECT_NE(profile_last_refusal(), nullptr) << shown;
        EXPECT_EQ(GetPrivateProfileInt("S", "k", 7, name), 7) << shown;
        EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", name)) << shown;
    }
    // Nothing may be pending after the refusals: the file outside keeps its bytes and no new one
    // appears beside it.
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(read_file(temp() / "config/outside.ini"), "[S]\nk=outside\n");
    EXPECT_FALSE(file_exists(temp() / "config/tavrin.ini"));
}

TEST_F(Profile, the_first_write_creates_the_windows_directory_private)
{
    ASSERT_FALSE(file_exists(windir()));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, ini));
    EXPECT_FALSE(file_exists(windir())) << "removing what is not there needs no folder";
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", ini));
    ASSERT_TRUE(flush_profile_files());
    struct stat info {};
    ASSERT_EQ(stat(windir().c_str(), &info), 0);
    // Only the owner may list, enter or change the new folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(read_file(ini_path()), "[S]\nk=v\n");
}

// The user is told about the settings folder in the words of the desktop, not of the system
// this one stands in for.
TEST_F(Profile, a_settings_folder_that_cannot_be_made_fails_in_plain_words)
{
    // Puts HOME back when the test ends, also when a failed ASSERT leaves it early. The text is
    // copied because changing the environment may invalidate the pointer from getenv; afterwards
    // old only tells whether HOME was set at all.
    struct HomeKept {
        const char* old = std::getenv("HOME");
        const std::string saved = old ? old : "";
        ~HomeKept()
        {
            if (old)
                setenv("HOME", saved.c_str(), 1);
        }
    } home;
    // The first case puts a regular file where the folder should be. In the second,
    // XDG_CONFIG_HOME is set but relative, which counts as not set, and HOME is missing.
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* reason;
    } cases[] = {
        {"a file in its place", [&] { write_file(windir(), "not a folder"); },
         "its folder cannot be created"},
        {"no home to put it in", [&] {
             setenv("XDG_CONFIG_HOME", "relative/config", 1);
             unsetenv("HOME");
         }, "there is no settings folder: neither XDG_CONFIG_HOME nor HOME is set to a full path"},
    };
    for (const auto& row : cases) {
        row.arrange();
        // The folder is made by the write call and not left to the flush, so the failure shows
        // here at once.
        EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", ini)) << row.name;
        ASSERT_NE(profile_last_refusal(), nullptr) << row.name;
        EXPECT_STREQ(profile_last_refusal(), row.reason) << row.name;
    }
    // windir() still gives the path used by the first case, although the environment has changed
    // since.
    EXPECT_EQ(read_file(windir()), "not a folder") << "the file in the way was kept";
}

TEST_F(Profile, a_replaced_file_keeps_its_permissions)
{
    put("[S]\nk=v\n");
    // 0640 differs from the 0600 or 0644 that a new file commonly gets, so finding it after the
    // save shows that the mode was carried over.
    ASSERT_EQ(chmod(ini_path().c_str(), 0640), 0);
    WritePrivateProfileString("S", "k", "w", ini);
    ASSERT_TRUE(flush_profile_files());
    struct stat info {};
    ASSERT_EQ(stat(ini_path().c_str(), &info), 0);
    // The mask 07777 also takes in the set-user, set-group and sticky bits, none of which may
    // appear.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(read_file(ini_path()), "[S]\nk=w\n");
}

TEST_F(Profile, a_name_that_is_no_regular_file_is_never_replaced)
{
    make_folder(ini_path());  // a folder where the file should be
    EXPECT_EQ(read_string("S", "k"), "<d>");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", ini));
    EXPECT_NE(profile_last_refusal(), nullptr);
    ASSERT_EQ(rmdir(ini_path().c_str()), 0);

    // Opening a pipe for reading normally waits for a writer, and none will come here, so the read
    // must recognise the pipe and give the default.
    ASSERT_EQ(mkfifo(ini_path().c_str(), 0600), 0);  // must not hang the read
    EXPECT_EQ(read_string("S", "k"), "<d>");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", ini));
    ASSERT_TRUE(flush_profile_files());
    struct stat info {};
    // lstat looks at the name itself, which must still be the pipe after a flush that had nothing
    // to write.
    ASSERT_EQ(lstat(ini_path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(Profile, a_flush_that_cannot_write_fails_and_drops_its_changes)
{
    WritePrivateProfileString("S", "k", "v", ini);
    std::filesystem::remove_all(windir());  // the folder vanished under the pending write
    // The flush does not make the folder again. It reports the failure and forgets the change;
    // otherwise reads would go on showing v, which no file holds.
    EXPECT_FALSE(flush_profile_files());
    EXPECT_NE(profile_last_refusal(), nullptr);
    EXPECT_EQ(read_string("S", "k"), "<d>") << "reads show the disk again";
    EXPECT_TRUE(flush_profile_files()) << "nothing is left pending";
}

TEST_F(Profile, the_bare_name_follows_the_windows_directory_as_it_changes)
{
    put("[S]\nk=first\n");
    EXPECT_EQ(read_string("S", "k"), "first");
    // The same bare name now stands for another file, so contents remembered from the first must
    // not answer for it.
    write_file(temp() / "other/tavrin/tavrin.ini", "[S]\nk=second\n");
    setenv("XDG_CONFIG_HOME", (temp() / "other").c_str(), 1);
    EXPECT_EQ(read_string("S", "k"), "second");
    const char* old_home = std::getenv("HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved_home = old_home ? old_home : "";
    unsetenv("XDG_CONFIG_HOME");  // the fixture restores it
    // Without XDG_CONFIG_HOME the settings folder is looked for under .config in HOME.
    setenv("HOME", (temp() / "home").c_str(), 1);
    write_file(temp() / "home/.config/tavrin/tavrin.ini", "[S]\nk=third\n");
    EXPECT_EQ(read_string("S", "k"), "third");
    // HOME is put back by hand, and removed again if it was not set before.
    if (old_home)
        setenv("HOME", saved_home.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(Profile, a_file_beyond_the_size_cap_is_refused_and_kept)
{
    put("[S]\nk=v\n");
    // One byte over the cap, the smallest size that must be refused.
    const off_t beyond = static_cast<off_t>(profile::max_profile_file_size) + 1;
    ASSERT_EQ(truncate(ini_path().c_str(), beyond), 0);  // sparse: nothing is really written
    EXPECT_EQ(read_string("S", "k"), "<d>");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "w", ini)) << "rewriting would lose it";
    ASSERT_TRUE(flush_profile_files());
    struct stat info {};
    ASSERT_EQ(stat(ini_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_size, beyond);
}

// A settings file that links to a managed dotfile is written through the link, as editors do:
// the link stays, and the file at the end of its chain gets the new settings, replaced in its
// own folder.
TEST_F(Profile, a_symbolic_link_is_read_and_written_through)
{
    make_folder(windir());
    make_folder(temp() / "dotfiles");
    // The links of a case are made in list order. A relative target counts from the folder that
    // holds the link: ../../dotfiles/b.ini climbs up from the Windows directory, while c.ini,
    // named by hop, lies beside hop in dotfiles.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it names
        std::string target;
    } cases[] = {
        {"absolute link", {{ini_path(), temp() / "dotfiles/a.ini"}}, temp() / "dotfiles/a.ini"},
        {"relative link", {{ini_path(), "../../dotfiles/b.ini"}}, temp() / "dotfiles/b.ini"},
        {"chain of two", {{ini_path(), temp() / "dotfiles/hop"}, {temp() / "dotfiles/hop", "c.ini"}},
         temp() / "dotfiles/c.ini"},
    };
    for (const auto& c : cases) {
        // Takes away the link left by the previous case, not the file it leads to.
        std::filesystem::remove(ini_path());
        for (const auto& [link, named] : c.links) {
            std::filesystem::remove(link);
            ASSERT_EQ(symlink(named.c_str(), link.c_str()), 0) << c.what;
        }
        write_file(c.target, "[S]\nk=linked\n");
        EXPECT_EQ(read_string("S", "k"), "linked") << c.what;
        WritePrivateProfileString("S", "k", "own", ini);
        ASSERT_TRUE(flush_profile_files()) << c.what << ": " << profile_last_refusal();
        EXPECT_EQ(read_file(c.target), "[S]\nk=own\n") << c.what;
        for (const auto& [link, named] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.what << ": " << link;
        // The new contents are prepared next to the target and not next to the link, so this is
        // the folder where a leftover would lie.
        for (const auto& entry : std::filesystem::directory_iterator(temp() / "dotfiles"))
            EXPECT_NE(entry.path().extension(), ".tmp") << c.what << ": a temporary left";
    }
}

TEST_F(Profile, a_link_to_a_missing_file_creates_it_and_a_loop_of_links_is_refused)
{
    make_folder(windir());
    // The link exists before its target does. The save has to create made.ini and must not put a
    // regular file in place of the link.
    ASSERT_EQ(symlink((temp() / "made.ini").c_str(), ini_path().c_str()), 0);
    WritePrivateProfileString("S", "k", "v", ini);
    ASSERT_TRUE(flush_profile_files()) << profile_last_refusal();
    EXPECT_EQ(read_file(temp() / "made.ini"), "[S]\nk=v\n");
    EXPECT_TRUE(std::filesystem::is_symlink(ini_path()));

    std::filesystem::remove(ini_path());
    ASSERT_EQ(symlink(ini_path().c_str(), ini_path().c_str()), 0);
    // Either step may report the loop; the flush is skipped if the write has already failed.
    const bool saved = WritePrivateProfileString("S", "k", "w", ini) && flush_profile_files();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(std::filesystem::is_symlink(ini_path()));
}

// Blanks at either end of a value, and quotes around it, would be lost by the reader's
// trimming and unquoting: such values are written in quotes and read back whole; others are
// written as they are.
TEST_F(Profile, values_that_reading_would_change_are_written_in_quotes)
{
    // One pair of double quotes goes around the value and nothing inside is escaped: "quoted" gets
    // two quotes at each end, and reading takes off only the outer ones. A quote in the middle, as
    // in a"b, survives reading without help, and so does empty text.
    const struct {
        const char* value;
        const char* line;  // as written to the file
    } cases[] = {
        {"Z:\\pics\\sp ", "k=\"Z:\\pics\\sp \""},
        {" lead", "k=\" lead\""},
        {"tab\t", "k=\"tab\t\""},
        {"\"quoted\"", "k=\"\"quoted\"\""},
        {"'single'", "k=\"'single'\""},
        {"plain value", "k=plain value"},
        {"a\"b", "k=a\"b"},
        {"", "k="},
    };
    for (const auto& c : cases) {
        // Each round replaces the value of the same key, so the file holds a single entry
        // throughout.
        WritePrivateProfileString("S", "k", c.value, ini);
        ASSERT_TRUE(flush_profile_files());
        EXPECT_EQ(read_file(ini_path()), std::string("[S]\n") + c.line + "\n") << c.value;
        EXPECT_EQ(read_string("S", "k"), c.value);
    }
}

// After a save, a UTF-16 file would hold its old bytes and new ASCII lines: it is read, but a
// save over it is refused with the reason, and the file stays as it was.
TEST_F(Profile, a_utf16_file_is_read_but_never_written_over)
{
    // sizeof also counts the zero that ends a literal. Taking 1 off drops that one and keeps the
    // last \0 written here, the high byte of the final line feed.
    const char bytes[] = "\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0\n\0";
    const std::string utf16(bytes, sizeof bytes - 1);
    put(utf16);
    EXPECT_EQ(read_string("S", "k"), "v");
    // The result of the write is left unchecked; it is the flush that must fail.
    WritePrivateProfileString("S", "k", "new", ini);
    EXPECT_FALSE(flush_profile_files());
    ASSERT_NE(profile_last_refusal(), nullptr);
    EXPECT_NE(std::string(profile_last_refusal()).find("UTF-16"), std::string::npos);
    EXPECT_EQ(read_file(ini_path()), utf16);
    // The change went with the failed flush, so the value on disk shows again.
    EXPECT_EQ(read_string("S", "k"), "v");
}

TEST_F(Profile, values_in_one_pair_of_matching_quotes_read_without_them)
{
    // Blanks outside the quotes go first, then one pair if the first and last characters are the
    // same quote. A single quote is no pair, and a"b" begins with a letter, so both stay whole.
    put("[S]\ndouble=\"15\"\nsingle='c:\\my pics\\A.BMP'\nspaced =  \" two  words \"  \n"
        "nested=\"'x'\"\nempty=\"\"\nmixed=\"a'\nlone=\"\ninner=a\"b\"\nleading=\"a\"b\n");
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"double", "15"},
        {"single", "c:\\my pics\\A.BMP"},
        {"spaced", " two  words "},  // blanks inside the quotes are the value's
        {"nested", "'x'"},           // only the outer pair goes
        {"empty", ""},
        {"mixed", "\"a'"},           // quotes that do not match stay
        {"lone", "\""},
        {"inner", "a\"b\""},
        {"leading", "\"a\"b"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(read_string("S", row.key), row.expected) << row.key;
    EXPECT_EQ(GetPrivateProfileInt("S", "double", 0, ini), 15);
    char cut[3];
    // Size 2 holds one character and the zero. Cutting before the quotes are taken off would leave
    // just the opening quote.
    GetPrivateProfileString("S", "double", "", cut, 2, ini);
    EXPECT_STREQ(cut, "1") << "the value is cut after the quotes go";
}

// A save that cannot reach the disk fails with its reason and leaves the file as it was,
// and no temporary behind.
TEST_F(Profile, a_refused_save_fails_with_a_plain_reason_and_keeps_the_file)
{
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. A failed ASSERT
        // inside one leaves only that lambda, not the test.
        void (*arrange)(const std::string& ini_path);
        const char* reason;
    } cases[] = {
        {"a read-only file", [](const std::string& path) {
             write_file(path, "[S]\nk=old\n");
             // Replacing a file by rename needs rights on the folder and not on the file, so the
             // system alone would not stop such a save; the read-only mode has to be looked at on
             // purpose.
             ASSERT_EQ(chmod(path.c_str(), 0444), 0);
         }, "the file is read-only"},
        {"a folder of the file's name", [](const std::string& path) { make_folder(path); },
         "a folder has the file's name"},
        {"a link loop", [](const std::string& path) {
             // The part before the last slash is the Windows directory, which has just been
             // removed and is needed again to hold the link.
             make_folder(path.substr(0, path.rfind('/')));
             ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0);
         }, "its symbolic links form a loop"},
    };
    for (const auto& row : cases) {
        std::filesystem::remove_all(windir());
        row.arrange(ini_path());
        struct stat before {};
        // lstat describes the name itself, so it also works on the link loop, where stat would
        // fail.
        ASSERT_EQ(lstat(ini_path().c_str(), &before), 0) << row.name;
        // A folder or a link loop has no bytes to compare, so it counts as empty both before and
        // after the save.
        const auto contents = [&] {
            return S_ISREG(before.st_mode) ? read_file(ini_path()) : std::string();
        };
        const std::string old_bytes = contents();

        // The refusal may come from the write or from the flush behind it; this test accepts
        // either, as long as the reason is right.
        const bool written = WritePrivateProfileString("S", "k", "new", ini)
            && WritePrivateProfileString(nullptr, nullptr, nullptr, ini);
        EXPECT_FALSE(written) << row.name;
        ASSERT_NE(profile_last_refusal(), nullptr) << row.name;
        EXPECT_STREQ(profile_last_refusal(), row.reason) << row.name;

        struct stat after {};
        ASSERT_EQ(lstat(ini_path().c_str(), &after), 0) << row.name;
        // An equal inode number means that the same object is still there, not a new one with the
        // same contents.
        EXPECT_EQ(after.st_ino, before.st_ino) << row.name << ": replaced";
        EXPECT_EQ(contents(), old_bytes) << row.name;
        // The only entry allowed is the file, folder or link that the case itself set up.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windir()),
                                std::filesystem::directory_iterator()), 1)
            << row.name << ": something was left beside the file";
    }
}

// Temporaries that killed writers left go with the next save; one a live writer holds (it
// keeps a lock on it) stays, and so does everything that is not a temporary of this file.
TEST_F(Profile, a_save_removes_stale_temporaries_of_its_own_file_only)
{
    put("[S]\nk=old\n");
    const std::vector<std::string> stale = {".tavrin.ini.1.1.tmp", ".tavrin.ini.0123abcd.tmp"};
    // Each of these fails the rule in one way: live is locked, other belongs to another file, one
    // lacks the leading dot, one has nothing between the file name and .tmp, and folder is a
    // directory although its name fits.
    const std::vector<std::string> kept = {".tavrin.ini.live.tmp", ".other.ini.1.1.tmp",
                                           "tavrin.ini.1.1.tmp", ".tavrin.ini.tmp",
                                           ".tavrin.ini.folder.tmp"};
    for (const auto& name : stale)
        write_file(windir() + "/" + name, "half a file");
    for (const auto& name : kept)
        if (name.find("folder") == std::string::npos)
            write_file(windir() + "/" + name, "someone else's");
    make_folder(windir() + "/.tavrin.ini.folder.tmp");
    // A flock belongs to the open file and not to the process, so this lock holds off the save
    // although both run in one process. Opening for reading is enough to take an exclusive lock.
    const int live = open((windir() + "/.tavrin.ini.live.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(flock(live, LOCK_EX), 0);

    ASSERT_TRUE(WritePrivateProfileString("S", "k", "new", ini));
    ASSERT_TRUE(flush_profile_files()) << profile_last_refusal();
    EXPECT_EQ(read_file(ini_path()), "[S]\nk=new\n");
    for (const auto& name : stale)
        EXPECT_FALSE(file_exists(windir() + "/" + name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(file_exists(windir() + "/" + name)) << name;
    // Closing releases the lock, so the descriptor has to stay open until the save is over.
    close(live);
}

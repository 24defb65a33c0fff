// The setup dialog: first start, loading and saving, the four buttons, the directory list,
// OK, CANCEL, Escape, Close and Help.
#include "support/setupfixture.h"
#include "support/fakescreen.h"
#include "support/withoutoverride.h"
#include "support/pagemarks.h"

#include "platform/kernel/datafolder.h"
#include "platform/dos/curdir.h"
#include "platform/user/dialog.h"
#include "platform/user/vkeys.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>

namespace {

using Rows = std::vector<std::string>;

// The setup dialog on the fake screen, which keeps the help page and message boxes shown.
class SetupTest : public SetupFixture {
protected:
    // Message boxes pile up in its list during a test, so a test that expects a second box counts
    // to two unless it clears the list first.
    fakescreen::Installed screen;

    // Two bytes are enough of a bitmap here: the dialog lists files by name, and these tests show
    // rows for files that hold no picture at all.
    void add_bitmaps(const Rows& names)
    {
        for (const std::string& name : names)
            add_picture(name, "BM");
    }
    // Reads the file anew at each call, so a test sees what is on the disk at that moment and not
    // what the dialog holds.
    std::string stored() const { return read_file(ini_path()); }
};

TEST_F(SetupTest, first_start_shows_the_defaults_and_cancel_leaves_no_file)
{
    // The names cover the sorting rules and one file of another type, which must not be listed.
    add_bitmaps({"_X.BMP", "A1.BMP", "b.bmp", "A.BMP", "9.BMP", "Z.BMP", "NOTES.TXT"});
    // A folder whose name ends like a bitmap's must stay out of the bitmap list as well.
    make_folder(windows_dir() + "/OLD.BMP");
    open();
    EXPECT_EQ(text_of(delay_field), "15");
    EXPECT_TRUE(rows(selections).empty());
    // Byte order: the full stop before digits, digits before letters, '_' after upper case.
    EXPECT_EQ(rows(bitmaps), (Rows{"9.BMP", "A.BMP", "A1.BMP", "Z.BMP", "_X.BMP", "b.bmp"}));
    // The path in use keeps the lower-case drive letter of the default, while the text on the
    // dialog shows the directory entered, with a capital. The two agree in spelling once the
    // directory list has sent a notification.
    EXPECT_STREQ(dlg->path, "c:\\windows");
    EXPECT_EQ(text_of(current_directory), "C:\\windows");
    click(cancel_button);
    EXPECT_FALSE(open_now());
    EXPECT_FALSE(file_exists(ini_path()));
}

// The help page writes the first folder as the dialog shows it, letter case included.
TEST_F(SetupTest, the_folder_the_help_page_names_is_the_one_the_dialog_shows_on_first_start)
{
    const std::vector<PageMark> folders =
        page_marks(read_file(data_folder() + "/tavrcfg.html"), "data-dialog-folder");
    // The page must mark exactly one folder; this also guards the access to folders[0] below.
    ASSERT_EQ(folders.size(), 1u);
    open();
    EXPECT_EQ(text_of(current_directory), folders[0].text);
}

TEST_F(SetupTest, two_pictures_and_twenty_seconds_give_the_example_file)
{
    add_bitmaps({"FIRST.BMP", "SECOND.BMP"});
    open();
    select(bitmaps, 0);
    click(add_button);
    // Adding copies a name and takes nothing out of the bitmap list, so SECOND.BMP is still in row
    // 1.
    select(bitmaps, 1);
    click(add_button);
    type_delay("20");
    click(ok_button);
    EXPECT_FALSE(open_now());
    // The whole file is compared, which fixes the order of the sections, the count beside the keys
    // and the numbering from Pic0.
    EXPECT_EQ(stored(),
              "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=20\n[NumberSelected]\nfiles=2\n"
              "[CurrentPictures]\nPic0=c:\\windows\\FIRST.BMP\nPic1=c:\\windows\\SECOND.BMP\n");
}

// The name becomes part of the test's name through PrintTo, so it has to be unique and made of
// letters, digits and underscores. The other two are the text typed and the text expected in the
// file.
struct DelayCase {
    const char* name;
    const char* typed;
    const char* stored;
};
void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class SetupDelayTest : public SetupTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(SetupDelayTest, the_delay_field_is_read_on_ok)
{
    open();
    type_delay(GetParam().typed);
    click(ok_button);
    // The line break on both sides makes the whole line count: without the one at the end, an
    // expected "Time=0" would also be found in "Time=0015".
    EXPECT_NE(stored().find(std::string("\nTime=") + GetParam().stored + "\n"), std::string::npos)
        << stored();
    EXPECT_EQ(stored().find("[CurrentPictures]"), std::string::npos);  // nothing selected
}

// A leading blank is skipped, a sign is accepted, and reading stops at the first character that is
// no digit: "12x" gives 12, while "x12" stops at once and gives 0. What is stored is the number
// and not the text, so "0015" comes back as 15 and "+5" as 5.
INSTANTIATE_TEST_SUITE_P(Texts, SetupDelayTest,
                         ::testing::Values(DelayCase{"empty", "", "0"}, DelayCase{"digit", "7", "7"},
                                           DelayCase{"leading_blank", " 7", "7"},
                                           DelayCase{"trailing_letter", "12x", "12"},
                                           DelayCase{"leading_letter", "x12", "0"},
                                           DelayCase{"minus", "-5", "-5"}, DelayCase{"plus", "+5", "5"},
                                           DelayCase{"leading_zeros", "0015", "15"}),
                         ::testing::PrintToStringParamName());

TEST_F(SetupTest, five_loaded_two_removed_stores_exactly_three_keys)
{
    write_ini("[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=9\n[NumberSelected]\nfiles=5\n"
              "[CurrentPictures]\nPic0=c:\\a.bmp\nPic1=c:\\b.bmp\nPic2=c:\\gone.bmp\nPic3=c:\\d.bmp\n"
              "Pic4=c:\\e.bmp\n");
    open();
    EXPECT_EQ(text_of(delay_field), "9");
    EXPECT_EQ(rows(selections).size(), 5u);
    // Row 4, e.bmp, goes first, then row 1, b.bmp. The three left are numbered again from 0, so
    // c:\gone.bmp moves from Pic2 to Pic1, and no Pic3 or Pic4 may be left in the file.
    select(selections, 4);
    click(rem_button);
    select(selections, 1);
    click(rem_button);
    click(ok_button);
    EXPECT_EQ(stored(),
              "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=9\n[NumberSelected]\nfiles=3\n"
              "[CurrentPictures]\nPic0=c:\\a.bmp\nPic1=c:\\gone.bmp\nPic2=c:\\d.bmp\n");
}

TEST_F(SetupTest, a_gap_in_the_stored_keys_is_an_empty_row_written_back_empty)
{
    // The count of 3 decides how many rows there are, not the keys found. Closing the gap would
    // move c.bmp to Pic1 and change the order the user stored.
    write_ini("[DelayTime]\nTime=9\n[NumberSelected]\nfiles=3\n[CurrentPictures]\n"
              "Pic0=c:\\a.bmp\nPic2=c:\\c.bmp\n");
    open();
    EXPECT_EQ(rows(selections), (Rows{"c:\\a.bmp", "", "c:\\c.bmp"}));
    click(ok_button);
    // Only the end of the file is compared: the settings had no [SearchPath], and where that
    // section lands is not this test's concern.
    const std::string tail = "[CurrentPictures]\nPic0=c:\\a.bmp\nPic1=\nPic2=c:\\c.bmp\n";
    ASSERT_GE(stored().size(), tail.size());
    EXPECT_EQ(stored().substr(stored().size() - tail.size()), tail);
    EXPECT_NE(stored().find("files=3\n"), std::string::npos);
}

TEST_F(SetupTest, selections_without_a_stored_delay_are_ignored_and_replaced)
{
    // Without a Time key the file counts as not set up: directory, count and pictures are passed
    // over and the defaults of a first start are used.
    write_ini("[SearchPath]\nDirec=d:\\old\n[NumberSelected]\nfiles=1\n[CurrentPictures]\n"
              "Pic0=c:\\old.bmp\n");
    add_bitmaps({"NEW.BMP"});
    open();
    EXPECT_STREQ(dlg->path, "c:\\windows");
    EXPECT_EQ(text_of(delay_field), "15");
    EXPECT_TRUE(rows(selections).empty());
    select(bitmaps, 0);
    click(add_button);
    click(ok_button);
    // The sections already there keep their places and [DelayTime] is put after them.
    // [CurrentPictures] follows it instead of staying where it was, with c:\old.bmp gone.
    EXPECT_EQ(stored(),
              "[SearchPath]\nDirec=c:\\windows\n[NumberSelected]\nfiles=1\n[DelayTime]\nTime=15\n"
              "[CurrentPictures]\nPic0=c:\\windows\\NEW.BMP\n");
}

TEST_F(SetupTest, removing_a_row_takes_its_own_entry_among_equal_names)
{
    add_bitmaps({"A.BMP", "B.BMP"});
    open();
    // Rows 0, 1 and 0 again give A, B, A: the same picture may be chosen twice.
    for (int row : {0, 1, 0}) {
        select(bitmaps, row);
        click(add_button);
    }
    EXPECT_EQ(picked(), (Rows{"c:\\windows\\A.BMP", "c:\\windows\\B.BMP", "c:\\windows\\A.BMP"}));
    // Removal has to go by row. A search by name would find the first A.BMP and leave B, A instead
    // of A, B.
    select(selections, 2);
    click(rem_button);
    EXPECT_EQ(rows(selections), (Rows{"c:\\windows\\A.BMP", "c:\\windows\\B.BMP"}));
    // The list on the screen and the dialog's own array are separate copies of the selections; row
    // and array index must keep naming the same picture, or a later removal takes the wrong one.
    EXPECT_EQ(picked(), rows(selections));
    EXPECT_EQ(dlg->numPickedFiles, 2);
}

TEST_F(SetupTest, an_empty_row_can_be_removed_and_nothing_selected_removes_nothing)
{
    // A count of 2 with Pic0 missing makes row 0 an empty string. It is still a row and has to be
    // removable like the others.
    write_ini("[DelayTime]\nTime=9\n[NumberSelected]\nfiles=2\n[CurrentPictures]\nPic1=c:\\b.bmp\n");
    open();
    click(rem_button);  // no row selected
    EXPECT_EQ(dlg->numPickedFiles, 2);
    select(selections, 0);
    click(rem_button);
    EXPECT_EQ(rows(selections), (Rows{"c:\\b.bmp"}));
    EXPECT_EQ(picked(), (Rows{"c:\\b.bmp"}));
}

TEST_F(SetupTest, add_with_nothing_selected_adds_nothing)
{
    add_bitmaps({"A.BMP"});
    open();
    click(add_button);
    EXPECT_TRUE(rows(selections).empty());
    EXPECT_EQ(dlg->numPickedFiles, 0);
}

// The count is stored in 16 bits: Add All stops at 32,767 pictures and says how many it left
// out, and Add says so too once the selections are full.
TEST_F(SetupTest, add_all_stops_at_the_largest_count_and_says_so)
{
    // Three more than the limit of 32,767. Five digits with leading zeros make the byte order of
    // the names the order of their numbers, so row and number agree.
    for (int i = 0; i < 32770; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%05d.BMP", i);
        add_picture(name, "");
    }
    open();
    click(add_all_button);
    EXPECT_EQ(dlg->numPickedFiles, 32767);
    ASSERT_EQ(screen->message_boxes.size(), 1u) << "the cap is silent";
    EXPECT_EQ(screen->message_boxes[0].caption, "Selections Full");
    EXPECT_NE(screen->message_boxes[0].text.find("3 bitmaps were not added"), std::string::npos)
        << screen->message_boxes[0].text;
    // The last row, P32769.BMP, is one of the three that did not fit.
    select(bitmaps, 32769);
    click(add_button);
    EXPECT_EQ(dlg->numPickedFiles, 32767);
    ASSERT_EQ(screen->message_boxes.size(), 2u);
    EXPECT_NE(screen->message_boxes[1].text.find("1 bitmap was not added"), std::string::npos);
    click(rem_all_button);
    // Rem All leaves the bitmap list alone, so the row picked above is still selected and can be
    // added without choosing it again.
    click(add_button);
    EXPECT_EQ(dlg->numPickedFiles, 1);
    EXPECT_EQ(screen->message_boxes.size(), 2u) << "nothing to say with room left";
}

TEST_F(SetupTest, add_all_replaces_every_selection_and_rem_all_clears_them)
{
    // "Direc" missing beside a delay: the bitmaps of the current drive's root, named from
    // the empty stored directory.
    write_ini("[DelayTime]\nTime=9\n[NumberSelected]\nfiles=1\n[CurrentPictures]\nPic0=d:\\x.bmp\n");
    // The files lie in the root of drive C: and not in the windows folder, because an empty
    // directory setting does not fall back to the default one.
    write_file(drive_c() + "/B.BMP", "BM");
    write_file(drive_c() + "/A.BMP", "BM");
    make_folder(drive_c() + "/empty");
    open();
    EXPECT_EQ(rows(bitmaps), (Rows{"A.BMP", "B.BMP"}));
    click(add_all_button);
    // The name is the directory, a backslash and the file name; with an empty directory that
    // leaves "\A.BMP", without a drive.
    EXPECT_EQ(rows(selections), (Rows{"\\A.BMP", "\\B.BMP"}));
    EXPECT_EQ(picked(), rows(selections));
    click(rem_all_button);
    EXPECT_TRUE(rows(selections).empty());
    EXPECT_EQ(dlg->numPickedFiles, 0);

    click(add_all_button);
    double_click_directory("[empty]");
    EXPECT_TRUE(rows(bitmaps).empty());
    EXPECT_EQ(rows(selections).size(), 2u);  // other directories' selections stay ...
    // Add All clears the selections before it copies the bitmap list, so with no bitmaps to copy
    // the result is an empty list.
    click(add_all_button);
    EXPECT_TRUE(rows(selections).empty());  // ... until Add All on an empty list
    EXPECT_EQ(dlg->numPickedFiles, 0);
}

TEST_F(SetupTest, the_directory_list_moves_and_names_follow_the_current_directory)
{
    write_ini("[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=9\n");
    add_bitmaps({"W.BMP"});
    make_folder(windows_dir() + "/SUB");
    write_file(windows_dir() + "/SUB/S.BMP", "BM");
    open();
    // Folders come first, then the parent, then the drives. This is not byte order, in which
    // "[-c-]" would stand before "[..]" and "[SUB]" last.
    EXPECT_EQ(rows(directories), (Rows{"[SUB]", "[..]", "[-c-]"}));
    // Until the directory list speaks, names are made with the stored directory.
    select(bitmaps, 0);
    click(add_button);
    EXPECT_EQ(picked().back(), "c:\\windows\\W.BMP");

    select(bitmaps, 0);
    notify_directories(LBN_SELCHANGE);  // a single click changes no directory ...
    // The notification replaces the stored spelling of the path by that of the current directory,
    // hence the capital C from here on.
    EXPECT_STREQ(dlg->path, "C:\\windows");
    EXPECT_EQ(SendDlgItemMessage(dlg->HWindow, bitmaps, LB_GETCURSEL, 0, 0), -1);  // ... but rebuilds
    EXPECT_EQ(rows(selections), (Rows{"c:\\windows\\W.BMP"}));

    double_click_directory("[SUB]");
    EXPECT_STREQ(dlg->path, "C:\\windows\\SUB");
    EXPECT_EQ(text_of(current_directory), "C:\\windows\\SUB");
    EXPECT_EQ(rows(bitmaps), (Rows{"S.BMP"}));

    double_click_directory("[..]");
    // Two steps up: from C:\windows\SUB to C:\windows, then to the root.
    double_click_directory("[..]");
    EXPECT_STREQ(dlg->path, "C:\\");
    EXPECT_EQ(rows(directories), (Rows{"[windows]", "[-c-]"}));  // no parent at the root
    write_file(drive_c() + "/ROOT.BMP", "BM");
    // The file was made after the list was filled, so a notification is needed to make the row
    // appear before it can be selected.
    notify_directories(LBN_SELCHANGE);
    select(bitmaps, 0);
    click(add_button);
    EXPECT_EQ(picked().back(), "C:\\ROOT.BMP");  // one backslash at a drive root
}

// Tab from the bitmap list to "Add ->" passes through the directory list: its focus
// notifications leave the picked bitmap picked and the lists as they were.
TEST_F(SetupTest, focus_passing_through_the_directory_list_keeps_the_picked_bitmap)
{
    add_bitmaps({"A.BMP", "B.BMP", "C.BMP"});
    open();
    select(bitmaps, 2);
    write_file(windows_dir() + "/D.BMP", "BM");  // a refill would show it
    // Focus notifications arrive through the same path as selection changes. If they refilled the
    // lists, the pick would be lost and the Add that follows would do nothing.
    notify_directories(LBN_SETFOCUS);
    notify_directories(LBN_KILLFOCUS);
    EXPECT_EQ(rows(bitmaps), (Rows{"A.BMP", "B.BMP", "C.BMP"}));
    EXPECT_EQ(SendDlgItemMessage(dlg->HWindow, bitmaps, LB_GETCURSEL, 0, 0), 2);
    click(add_button);
    EXPECT_EQ(picked(), (Rows{"c:\\windows\\C.BMP"}));
}

TEST_F(SetupTest, a_drive_entry_moves_to_that_drives_current_directory)
{
    const std::string d = temp() / "drive_d";
    make_folder(d + "/pics");
    write_file(d + "/pics/P.BMP", "BM");
    ASSERT_TRUE(map_drive(windir(), 'd', d));
    // Each drive has a current directory of its own, as in DOS. This sets the one of D: while C:
    // stays the current drive.
    ASSERT_EQ(dos::chdir("d:\\pics"), 0);
    open();
    EXPECT_EQ(rows(directories), (Rows{"[..]", "[-c-]", "[-d-]"}));
    double_click_directory("[-d-]");
    // Choosing the drive leads to D:\pics, the directory set above, and not to the root of D:.
    EXPECT_STREQ(dlg->path, "D:\\pics");
    EXPECT_EQ(rows(bitmaps), (Rows{"P.BMP"}));
}

// The bitmap list, the directory list and "Current Directory:" always show one folder: a
// stored directory that cannot be entered gives way to the current one.
TEST_F(SetupTest, a_stored_directory_that_cannot_be_entered_opens_on_the_current_one)
{
    struct Case {
        const char* what;
        const char* stored;
    };
    const Case cases[] = {
        {"a folder that is gone", "c:\\gone"},
        {"a drive that is not mapped", "q:\\pics"},
    };
    for (const Case& c : cases) {
        write_ini(std::string("[SearchPath]\nDirec=") + c.stored + "\n[DelayTime]\nTime=9\n");
        write_file(drive_c() + "/R.BMP", "BM");
        open();
        EXPECT_EQ(text_of(current_directory), "C:\\") << c.what;
        EXPECT_STREQ(dlg->path, "C:\\") << c.what;
        EXPECT_EQ(rows(bitmaps), (Rows{"R.BMP"})) << c.what;
        EXPECT_EQ(rows(directories), (Rows{"[windows]", "[-c-]"})) << c.what;
        select(bitmaps, 0);
        click(add_button);
        EXPECT_EQ(picked().back(), "C:\\R.BMP") << c.what;  // one backslash at a root
        click(cancel_button);
        // The program is taken down before the DOS state is reset; otherwise the next case would
        // start on the directories this one left behind.
        app.reset();
        dos::reset_state();  // the next start begins at C:\ again
    }
}

// Whatever the settings file holds, the dialog opens on a directory it can name, its
// selections list and array agree, and nothing is written before OK.
TEST_F(SetupTest, any_settings_file_opens_and_nothing_is_written_until_ok)
{
    struct Case {
        const char* what;
        std::string settings;
    };
    // Stored settings are passed over when no delay is stored, so the cases about directories and
    // counts carry a valid one to have their own line read at all.
    const std::string delay = "[DelayTime]\nTime=5\n";
    static const char garbage[] = "\x00\xff[\x01]\n=\n\xfe\xfe[Delay";
    // The garbage has a zero byte at its start, so its length is taken from the array; as a plain
    // C string it would be empty. The count cases go both ways, above the keys present and below
    // zero.
    const Case cases[] = {
        {"binary garbage", std::string(garbage, sizeof garbage - 1)},
        {"directory names a file", "[SearchPath]\nDirec=c:\\R.BMP\n" + delay},
        {"directory with a control character", "[SearchPath]\nDirec=c:\\p\x01ics\n" + delay},
        {"directory above the root", "[SearchPath]\nDirec=c:\\..\\..\\..\n" + delay},
        {"directory without a drive", "[SearchPath]\nDirec=\\\\host\\share\n" + delay},
        {"count above the stored keys", delay + "[NumberSelected]\nfiles=2000\n"
                                                "[CurrentPictures]\nPic0=c:\\R.BMP\n"},
        {"negative count", delay + "[NumberSelected]\nfiles=-5\n[CurrentPictures]\nPic0=x\n"},
        {"delay not a number", "[DelayTime]\nTime=abc\n"},
        {"delay beyond 16 bits", "[DelayTime]\nTime=99999\n"},
        {"sections twice", delay + "[NumberSelected]\nfiles=1\n[NumberSelected]\nfiles=3\n"},
    };
    // Wherever the dialog starts, the drive's root or the default directory, one bitmap.
    write_file(drive_c() + "/R.BMP", "BM");
    add_bitmaps({"R.BMP"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_ini(c.settings);
        open();
        ASSERT_TRUE(open_now());
        // Whatever count the file claims, the visible rows and the array must match in number and
        // text.
        EXPECT_EQ(rows(selections), picked());
        // Makes the dialog take over the directory it really stands in, so path and displayed text
        // can be compared letter for letter.
        notify_directories(LBN_SELCHANGE);
        EXPECT_EQ(text_of(current_directory), dlg->path);
        EXPECT_EQ(rows(bitmaps), Rows{"R.BMP"});
        click(cancel_button);
        EXPECT_FALSE(open_now());
        // Compares against the text of the case, so even a rewrite with the same meaning would
        // fail.
        EXPECT_EQ(stored(), c.settings);
        app.reset();
        dos::reset_state();  // the next start begins at C:\\ again
    }
}

struct CloseCase {
    const char* what;
    int how;  // 0: CANCEL, 1: Escape, 2: Close
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.what; }

class SetupCloseTest : public SetupTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SetupCloseTest, closing_without_ok_leaves_the_file_byte_for_byte)
{
    // A comment line and CR LF line ends make any rewrite of the file visible, even one that
    // stores the same values.
    const std::string before = "; kept\r\n[DelayTime]\r\nTime=3\r\n[NumberSelected]\r\nfiles=1\r\n"
                               "[CurrentPictures]\r\nPic0=c:\\a.bmp\r\n";
    write_ini(before);
    add_bitmaps({"A.BMP"});
    open();
    // Selections and delay are both changed before closing, so a save by mistake would have
    // something different to write.
    click(rem_all_button);
    click(add_all_button);
    type_delay("99");
    switch (GetParam().how) {
    case 0:
        click(cancel_button);
        break;
    case 1:
        // The key is posted and not sent, so it passes through the message loop that pump runs,
        // where a dialog's Escape is handled. It goes to the control with the focus, as a real key
        // would, or to the dialog if none has it.
        PostMessage(GetFocus() ? GetFocus() : dlg->HWindow, WM_KEYDOWN, VK_ESCAPE, 0);
        pump();
        break;
    default:
        SendMessage(dlg->HWindow, WM_CLOSE, 0, 0);
        pump();
    }
    EXPECT_FALSE(open_now()) << GetParam().what;
    EXPECT_EQ(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, SetupCloseTest,
                         ::testing::Values(CloseCase{"CANCEL", 0}, CloseCase{"Escape", 1},
                                           CloseCase{"Close", 2}),
                         ::testing::PrintToStringParamName());

TEST_F(SetupTest, help_opens_the_help_page_and_changes_nothing)
{
    // All four sections are given in the order a save produces, which is why OK at the end can be
    // expected to give back the same bytes.
    write_ini("[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=4\n[NumberSelected]\nfiles=1\n"
              "[CurrentPictures]\nPic0=c:\\a.bmp\n");
    const std::string before = stored();
    open();
    click(help_button);
    EXPECT_NE(screen->help_page.find("tavrcfg"), std::string::npos) << screen->help_page;
    EXPECT_TRUE(open_now());
    EXPECT_EQ(stored(), before);
    // Help must not read the fields back or load the settings again: delay and selections are as
    // they were loaded.
    EXPECT_EQ(dlg->delay, 4);
    EXPECT_EQ(picked(), (Rows{"c:\\a.bmp"}));
    click(ok_button);
    EXPECT_EQ(stored(), before);  // the same settings, saved as usual
}

}  // namespace

namespace {

// A save that fails leaves the dialog open as the user left it; OK then tries again.
TEST_F(SetupTest, a_failed_save_keeps_the_dialog_and_the_choice_and_ok_retries)
{
    add_bitmaps({"A.BMP"});
    const std::string before = "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=9\n";
    write_ini(before);
    // The folder stays as it was and the file alone is made read-only, so loading still works and
    // the save is what fails.
    ASSERT_EQ(chmod(ini_path().c_str(), 0444), 0);
    open();
    select(bitmaps, 0);
    click(add_button);
    type_delay("7");
    {
        // The box comes up while the click is being handled, so the answer to it has to be set
        // beforehand.
        screen->message_box_choice = IDOK;
        click(ok_button);
        ASSERT_EQ(screen->message_boxes.size(), 1u) << "no word of the failed save";
        EXPECT_EQ(screen->message_boxes[0].caption, "Settings Not Saved");
        const std::string& text = screen->message_boxes[0].text;
        // The message names the file by its path on the host, not by a DOS name, so the user can
        // find it.
        EXPECT_NE(text.find(ini_path()), std::string::npos) << text;
        EXPECT_NE(text.find("the file is read-only"), std::string::npos) << text;
        EXPECT_NE(text.find("choose OK in Tavrin Setup to try again, or CANCEL"),
                  std::string::npos) << text;
    }
    ASSERT_TRUE(open_now()) << "the dialog closed over a failed save";
    EXPECT_EQ(picked(), (Rows{"c:\\windows\\A.BMP"}));
    EXPECT_EQ(rows(selections), picked());
    EXPECT_EQ(text_of(delay_field), "7");
    // The failed attempt must leave the old settings whole, not cut short or half replaced.
    EXPECT_EQ(stored(), before);

    ASSERT_EQ(chmod(ini_path().c_str(), 0644), 0);
    // Nothing is chosen again between the two clicks: the second save uses the selection and delay
    // the dialog kept.
    click(ok_button);
    EXPECT_FALSE(open_now());
    EXPECT_EQ(stored(), "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=7\n"
                        "[NumberSelected]\nfiles=1\n[CurrentPictures]\nPic0=c:\\windows\\A.BMP\n");
}

// A stored directory longer than the dialog can enter is written back whole, unless the
// user moves to another directory.
TEST_F(SetupTest, a_stored_directory_too_long_to_enter_is_written_back_unchanged)
{
    // With "c:\" this makes 303 characters, past the 259 a full name may have.
    const std::string long_direc = "c:\\" + std::string(300, 'd');
    for (const bool moves : {false, true}) {
        write_ini("[SearchPath]\nDirec=" + long_direc + "\n[DelayTime]\nTime=9\n");
        open();
        // The notification is what counts as moving: the path becomes the directory the dialog
        // really stands in, C:\, and the long text is given up.
        if (moves)
            notify_directories(LBN_SELCHANGE);
        click(ok_button);
        ASSERT_FALSE(open_now());
        const std::string expected = moves ? std::string("C:\\") : long_direc;
        // With no pictures the count is still written, as 0, but there is no [CurrentPictures]
        // section.
        EXPECT_EQ(stored(), "[SearchPath]\nDirec=" + expected + "\n[DelayTime]\nTime=9\n"
                            "[NumberSelected]\nfiles=0\n")
            << (moves ? "moved" : "not moved");
    }
}

// A folder that cannot be entered is named in a box with the reason, and every list stays on
// the folder it showed.
TEST_F(SetupTest, a_folder_that_cannot_be_entered_says_why_and_the_lists_stay)
{
    const std::string pics = drive_c() + "/pics";
    // C:\pics\ and 248 characters: 257, too long for "\*.bmp" after it.
    const std::string long_name(248, 'N');
    for (const std::string& folder : {pics + "/locked", pics + "/" + long_name})
        make_folder(folder);
    write_file(pics + "/P.BMP", "BM");
    write_file(pics + "/" + long_name + "/L4.BMP", "BM");
    // The link points to the folder it lies in, so following it leads back to C:\pics.
    std::filesystem::create_directory_symlink(pics, pics + "/loop");
    std::filesystem::permissions(pics + "/locked", std::filesystem::perms::none);
    write_ini("[SearchPath]\nDirec=c:\\pics\n[DelayTime]\nTime=9\n");
    // A process with the rights of root may read a folder whatever its mode says, and "locked"
    // would then open. The object is a local of the test, so it is in force for all the cases
    // below.
    WithoutPermissionOverride as_a_user;
    ASSERT_TRUE(as_a_user.ok());
    open();
    notify_directories(LBN_SELCHANGE);
    // The rows to hold the later ones against, taken after the notification has filled the lists
    // from C:\pics.
    const Rows directory_rows = rows(directories);
    struct Case {
        std::string row;
        std::string said;
    };
    const Case cases[] = {
        {"[locked]", "C:\\pics\\locked\ncannot be opened: you are not allowed to read it."},
        {"[loop]", "C:\\pics\\loop\ncannot be opened: it is C:\\pics again, reached through "
                   "a symbolic link that loops back."},
        {"[" + long_name + "]", "C:\\pics\\" + long_name + "\ncannot be opened: the full "
                                "names of the files in it would be longer than 259 characters."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that exactly one box is expected every time and a leftover
        // cannot stand in for a missing one.
        screen->message_boxes.clear();
        screen->message_box_choice = IDOK;
        double_click_directory(c.row);
        ASSERT_EQ(screen->message_boxes.size(), 1u) << c.row << ": nothing said";
        EXPECT_EQ(screen->message_boxes[0].caption, "Folder Not Opened");
        const std::string& text = screen->message_boxes[0].text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_NE(text.find("The lists still show C:\\pics."), std::string::npos) << text;
        // Path, displayed text and both lists are checked together: a refused move must not change
        // one of them and leave the others.
        EXPECT_STREQ(dlg->path, "C:\\pics") << c.row;
        EXPECT_EQ(text_of(current_directory), "C:\\pics") << c.row;
        EXPECT_EQ(rows(bitmaps), (Rows{"P.BMP"})) << c.row;
        EXPECT_EQ(rows(directories), directory_rows) << c.row;
    }
}

// In a folder whose path leaves room for few characters, a bitmap whose full name would pass
// 259 characters is not listed at all: what the list shows can always be added and stored whole.
TEST_F(SetupTest, a_bitmap_whose_full_name_would_be_too_long_is_not_listed)
{
    const std::string folder(250, 'F');  // C:\ and 250: 253 characters
    make_folder(drive_c() + "/" + folder);
    // A.BMP just fits. AB.BMP is one character over, at 253 + 1 + 6 = 260, so the pair tests the
    // limit from both sides, and LONGER.BMP is well past it.
    for (const char* name : {"A.BMP", "AB.BMP", "LONGER.BMP"})
        write_file(drive_c() + "/" + folder + "/" + name, "BM");
    write_ini("[SearchPath]\nDirec=c:\\" + folder + "\n[DelayTime]\nTime=9\n");
    open();
    notify_directories(LBN_SELCHANGE);
    EXPECT_EQ(rows(bitmaps), (Rows{"A.BMP"}));  // 253 + 1 + 5: 259; the others pass it
    click(add_all_button);
    ASSERT_EQ(picked(), (Rows{"C:\\" + folder + "\\A.BMP"}));
    // A name of exactly 259 characters is allowed, and it has to come through adding and saving
    // without losing its end.
    EXPECT_EQ(picked()[0].size(), 259u);
    click(ok_button);
    EXPECT_NE(stored().find("Pic0=C:\\" + folder + "\\A.BMP\n"), std::string::npos);
}

}  // namespace

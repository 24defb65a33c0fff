/*
 * Fills a list box and a label from a directory tree made in a temporary folder, and checks the
 * rows, the path shown and the names read back from selected rows. SetUp builds the folders, maps
 * them as drives C: and E:, resets the DOS state and only then creates the dialog. DlgDirList also
 * changes the current directory, so each relative spec depends on the successful calls before it.
 * rows, shown and select read the results back through ordinary dialog messages.
 */
#include "platform/user/dialogtesting.h"

#include "platform/dos/curdir.h"
#include "platform/qt/probe/input.h"
#include "platform/qt/probe/listview.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/controls.h"
#include "platform/user/dlgdir.h"
#include "platform/user/message.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace dialogtesting;

namespace {

const char* const dir_dialog = R"(DIRDLG DIALOG 10, 20, 200, 120
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
CAPTION "Directories"
BEGIN
    CONTROL "", 108, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 4, 4, 90, 80
    CONTROL "", 150, "STATIC", WS_CHILD | WS_VISIBLE | SS_LEFT, 4, 90, 190, 8
    CONTROL "OK", 1, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 100, 30, 14
END
)";

// DDL_EXCLUSIVE leaves ordinary files out, so file.bmp never appears in the expected rows.
constexpr UINT listing = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;

// Drive C: is <temp>/c with a few folders, drive E: is <temp>/e.
class DlgDirTest : public WindowsDirFixture {
protected:
    static void SetUpTestSuite() { add_template("DIRDLG", dir_dialog); }
    void SetUp() override
    {
        WindowsDirFixture::SetUp();
        ASSERT_TRUE(start_screen());
        for (const char* folder : {"c/windows", "c/Pictures", "c/_old", "c/windows/sub", "e"})
            make_folder(temp() / folder);
        write_file(temp() / "c/file.bmp", "BM");
        ASSERT_TRUE(map_drive(windir(), 'c', temp() / "c"));
        ASSERT_TRUE(map_drive(windir(), 'e', temp() / "e"));
        dos::reset_state();
        Recorder::get().clear();
        m_dialog = CreateDialog(instance(), "DIRDLG", nullptr, recording_proc);
        ASSERT_NE(m_dialog, nullptr) << dialog_error();
    }
    void TearDown() override
    {
        if (IsWindow(m_dialog))
            DestroyWindow(m_dialog);
        pump_pending();
        // The current drive and directory outlive the dialog, so they are reset here, before the
        // base fixture's own TearDown, as well as in SetUp.
        dos::reset_state();
        WindowsDirFixture::TearDown();
    }
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        const int count = static_cast<int>(SendDlgItemMessage(m_dialog, 108, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[300] = {};
            SendDlgItemMessage(m_dialog, 108, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.emplace_back(text);
        }
        return out;
    }
    std::string shown()
    {
        char text[300] = {};
        GetDlgItemText(m_dialog, 150, text, sizeof text);
        return text;
    }
    std::string select(int index)
    {
        SendDlgItemMessage(m_dialog, 108, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        char buffer[260];
        // The buffer starts without any terminator, so the returned string ends where DlgDirSelect
        // ended it.
        std::memset(buffer, 'x', sizeof buffer);
        DlgDirSelect(m_dialog, buffer, 108);
        return buffer;
    }
    HWND m_dialog = nullptr;
};

TEST_F(DlgDirTest, lists_folders_then_parent_then_drives_and_shows_where)
{
    EXPECT_TRUE(DlgDirList(m_dialog, const_cast<char*>("*.*"), 108, 150, listing));
    // Folders are expected in character code order, case included: P is 0x50, _ is 0x5F, w is
    // 0x77. A comparison that ignored case would put _old first or last. The root has no [..] row.
    EXPECT_EQ(rows(), (std::vector<std::string>{"[Pictures]", "[_old]", "[windows]", "[-c-]", "[-e-]"}));
    EXPECT_EQ(shown(), "C:\\");
    // Relative to C:\, where the call above left the current directory; afterwards the current
    // directory is C:\windows.
    EXPECT_TRUE(DlgDirList(m_dialog, "windows\\*.bmp", 108, 150, listing));
    EXPECT_EQ(rows(), (std::vector<std::string>{"[sub]", "[..]", "[-c-]", "[-e-]"}));
    EXPECT_EQ(shown(), "C:\\windows");
    EXPECT_TRUE(DlgDirList(m_dialog, "e:*.bmp", 108, 150, listing));
    EXPECT_EQ(shown(), "E:\\");
}

TEST_F(DlgDirTest, a_spec_naming_no_directory_changes_nothing)
{
    ASSERT_TRUE(DlgDirList(m_dialog, "windows\\*.*", 108, 150, listing));
    const std::vector<std::string> before = rows();
    // In turn: a folder that does not exist, a drive that is not mapped, a drive that is not a
    // letter, and a file used as a folder.
    for (const char* spec : {"nosuch\\*.*", "q:*.*", "1:\\x", "file.bmp\\*.*"})
        EXPECT_EQ(DlgDirList(m_dialog, spec, 108, 150, listing), 0) << spec;
    EXPECT_EQ(DlgDirList(m_dialog, std::string(260, 'a').c_str(), 108, 150, listing), 0);
    EXPECT_EQ(DlgDirList(m_dialog, "*.*", 999, 150, listing), 0);  // no such list
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(shown(), "C:\\windows");
    char directory[260];
    // getcurdir gives the path without drive or leading backslash, hence plain "windows". It shows
    // that the refused calls left the current directory alone, not just the controls.
    dos::getcurdir(0, directory);
    EXPECT_STREQ(directory, "windows");
}

TEST_F(DlgDirTest, selection_names_the_entry_in_a_path)
{
    // The rows are now [sub], [..], [-c-], [-e-]. Each comes back in a form to which a file
    // pattern can be appended directly: a folder with its backslash, a drive with its colon.
    ASSERT_TRUE(DlgDirList(m_dialog, "windows\\*.*", 108, 150, listing));
    EXPECT_EQ(select(0), "sub\\");
    EXPECT_EQ(select(1), "..\\");
    EXPECT_EQ(select(2), "c:");
    EXPECT_EQ(select(3), "e:");
    // Index -1 removes the selection; the old buffer contents must then give way to an empty
    // string.
    SendDlgItemMessage(m_dialog, 108, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    char buffer[260] = "old";
    EXPECT_FALSE(DlgDirSelect(m_dialog, buffer, 108));
    EXPECT_STREQ(buffer, "");
    SendDlgItemMessage(m_dialog, 108, LB_SETCURSEL, 0, 0);
    char small[4] = "old";
    EXPECT_FALSE(DlgDirSelectEx(m_dialog, small, sizeof small, 108));  // "sub\" needs five bytes
    EXPECT_STREQ(small, "");
}

TEST_F(DlgDirTest, a_folder_named_like_a_drive_row_is_still_a_folder)
{
    // Its row reads [-x-], exactly what a drive X: would show, so the text of a row does not
    // settle which of the two it is. The folder sorts first because - is 0x2D, below the letters.
    make_folder(temp() / "c/-x-");
    ASSERT_TRUE(DlgDirList(m_dialog, "*.*", 108, 150, listing));
    ASSERT_EQ(rows().front(), "[-x-]");
    EXPECT_EQ(select(0), "-x-\\");
}

TEST_F(DlgDirTest, a_double_click_enters_the_folder)
{
    ASSERT_TRUE(DlgDirList(m_dialog, "*.*", 108, 150, listing));
    // Plays the part of the program: it turns the selected row into a spec and lists that, so
    // [windows] becomes "windows\*.bmp" and [-e-] becomes "e:*.bmp".
    Recorder::get().on_command = [](HWND dialog, const Command& command) {
        if (command.id != 108 || command.code != LBN_DBLCLK)
            return;
        char buffer[260];
        DlgDirSelect(dialog, buffer, 108);
        std::strcat(buffer, "*.bmp");
        DlgDirList(dialog, buffer, 108, 150, listing);
    };
    ASSERT_TRUE(probe::activate(m_dialog));
    HWND list = GetDlgItem(m_dialog, 108);
    ASSERT_EQ(probe::widget_kind(list), probe::WidgetKind::list);
    // The position is worked out again for each click because the handler refills the list. Row 1
    // is [..] only after windows has been entered, and row 4 is [-e-] only once the root is listed
    // again.
    auto double_click = [&](int index) {
        const POINT at = probe::row_centre(list, index);
        probe::double_click_in_list(list, at);
        pump_pending();
    };
    double_click(2);  // [windows]
    EXPECT_EQ(shown(), "C:\\windows");
    EXPECT_EQ(rows().front(), "[sub]");
    double_click(1);  // [..]
    EXPECT_EQ(shown(), "C:\\");
    double_click(4);  // [-e-]
    EXPECT_EQ(shown(), "E:\\");
    // The root of E: is an empty folder, so only the drive rows are left.
    EXPECT_EQ(rows(), (std::vector<std::string>{"[-c-]", "[-e-]"}));
}

TEST_F(DlgDirTest, a_folder_too_deep_for_a_dos_path_is_refused_and_nothing_changes)
{
    // "C:\" and 250 letters make 253 characters, which is still accepted. Adding "\deeper" makes
    // 260, and that listing must fail with the path and rows left as they were.
    const std::string long_name(250, 'L');
    make_folder(temp() / ("c/" + long_name + "/deeper"));
    ASSERT_TRUE(DlgDirList(m_dialog, (long_name + "\\*.*").c_str(), 108, 150, listing));
    EXPECT_EQ(shown(), "C:\\" + long_name);
    // The folder is still listed and can be selected; the refusal comes only when its contents are
    // asked for.
    const std::string entry = select(0);
    ASSERT_EQ(entry, "deeper\\");
    EXPECT_EQ(DlgDirList(m_dialog, (entry + "*.bmp").c_str(), 108, 150, listing), 0);
    EXPECT_EQ(shown(), "C:\\" + long_name);
    EXPECT_EQ(rows().front(), "[deeper]");
}

}  // namespace

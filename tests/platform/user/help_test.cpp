/*
 * Opens help pages in real windows and looks at them through the probe: title, text, position and
 * identity. Most tests write a page into a temporary folder and ask show_help_from for it by its
 * .hlp name, while one goes through WinHelp to the data folder. The help window belongs to no
 * single test and may take some events to vanish, so closing it means sending HELP_QUIT and
 * pumping until the probe finds none.
 */
#include "platform/user/dialogtesting.h"

#include "platform/kernel/datafolder.h"
#include "platform/qt/probe/helpwindow.h"
#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "platform/user/help.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace dialogtesting;

namespace {

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_screen()); }
    void TearDown() override
    {
        // Quitting takes no file name. Without this step a window left open would be found by the
        // next test as if it were its own.
        show_help_from(m_folder.path(), nullptr, HELP_QUIT);
        pump_until([] { return !probe::shown_help_window(); });
    }
    TempDir m_folder;
};

TEST_F(HelpTest, contents_open_in_a_window_of_their_own_at_once)
{
    write_file(m_folder / "tavrcfg.html",
               "<html><head><title>Setup help</title></head><body><h1>Contents</h1>"
               "<p>Choose pictures.</p></body></html>");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_INDEX));
    // The call has to return while the window is open, not when the user closes it. The two
    // seconds are a generous bound for that.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    const std::optional<probe::HelpView> help = probe::shown_help_window();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->title, "Setup help");
    EXPECT_NE(help->text.find("Choose pictures."), std::string::npos);
    EXPECT_FALSE(probe::modal_open());  // the caller stays usable
    EXPECT_FALSE(help->has_parent);

    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_CONTENTS));
    const std::optional<probe::HelpView> again = probe::shown_help_window();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, help->id);  // one window serves every call

    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_QUIT));
    EXPECT_TRUE(pump_until([] { return !probe::shown_help_window(); }));
}

TEST_F(HelpTest, a_page_without_title_is_titled_by_its_file)
{
    write_file(m_folder / "plain.html", "<p>text</p>");
    EXPECT_TRUE(show_help_from(m_folder.path(), "PLAIN.HLP", HELP_INDEX));
    const std::optional<probe::HelpView> help = probe::shown_help_window();
    ASSERT_TRUE(help);
    // The title is the name of the file found on disk, not the capitals that were asked for.
    EXPECT_EQ(help->title, "plain.html");
}

TEST_F(HelpTest, missing_or_outside_files_say_so_and_fail)
{
    // This page lies one level above the folder passed below, where "../secret.hlp" would reach it
    // if the name were simply joined to the folder.
    write_file(m_folder / "secret.html", "<p>outside</p>");
    make_folder(m_folder / "pages");
    for (const char* name : {"missing.hlp", "../secret.hlp", "pages/../secret.hlp", ""}) {
        EXPECT_FALSE(show_help_from(m_folder.path() + "/pages", name, HELP_INDEX)) << name;
        const std::optional<probe::HelpView> help = probe::shown_help_window();
        // A failed call still opens a window, which carries the message for the user. The return
        // value tells the program.
        ASSERT_TRUE(help) << name;
        const std::string& shown = help->text;
        EXPECT_NE(shown.find("could not be found"), std::string::npos) << name;
        // "outside" is the whole text of the forbidden page, so its absence shows that the page
        // was not loaded.
        EXPECT_EQ(shown.find("outside"), std::string::npos) << name;
    }
}

TEST_F(HelpTest, the_setup_help_file_is_found_in_the_data_folder)
{
    // Without the page in the data folder the rest would say nothing about WinHelp, so the test
    // stops here and prints the folder.
    ASSERT_TRUE(file_exists(data_folder() + "/tavrcfg.html")) << data_folder();
    EXPECT_TRUE(WinHelp(nullptr, "tavrcfg.hlp", HELP_INDEX, 0));
    const std::optional<probe::HelpView> help = probe::shown_help_window();
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->text.empty());
    EXPECT_TRUE(WinHelp(nullptr, "tavrcfg.hlp", HELP_QUIT, 0));
}

TEST_F(HelpTest, opens_beside_its_dialog_and_escape_closes_only_the_help)
{
    write_file(m_folder / "tavrcfg.html", "<p>Choose pictures.</p>");
    // CreateDialog looks the template up by name, so it must be added first.
    add_template("HELPED", keyboard_dialog("HELPED"));
    HWND dialog = CreateDialog(instance(), "HELPED", nullptr, recording_proc);
    ASSERT_NE(dialog, nullptr) << dialog_error();
    ShowWindow(dialog, SW_SHOW);
    // The position of the help is judged against the dialog's frame, so the dialog has to be on
    // the screen before the help opens.
    ASSERT_TRUE(pump_until([&] { return probe::visible(dialog); }));

    ASSERT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_INDEX, dialog));
    const std::optional<probe::HelpView> help = probe::shown_help_window();
    ASSERT_TRUE(help);
    const probe::Box owner = probe::frame_geometry(dialog);
    // The help may not cover its dialog, and moving it aside may not push it off the screen
    // either.
    EXPECT_FALSE(probe::intersects(help->frame, owner)) << help->frame << " over " << owner;
    EXPECT_TRUE(probe::contains(help->screen, help->frame));

    probe::press_in_help_window(probe::Key::escape);
    EXPECT_TRUE(pump_until([] { return !probe::shown_help_window(); }));
    // The dialog must be neither destroyed nor hidden by the key, which are two separate
    // conditions.
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(probe::visible(dialog));
    // The events that follow from destroying the dialog are handled here, before the tear-down
    // pumps for the help window.
    DestroyWindow(dialog);
    pump_pending();
}

}  // namespace

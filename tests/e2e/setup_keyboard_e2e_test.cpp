// The built setup program under a private X server, as a keyboard-only user and as a mouse
// user meet its dialog manager: the focus drawn, arrows within a group, the lists' rules.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

using namespace std::chrono_literals;

class SetupDialogManager : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        for (const char* name : {"BEACH.BMP", "ALPS.BMP", "CITY.bmp"})
            write_file(windows_dir() + "/" + name, "BM");
    }

    // Starts the program and waits until its dialog is mapped, has the keyboard and has
    // stopped changing on the screen.
    bool start()
    {
        if (!m_x.ok() || !m_setup.start({build_dir() + "/bin/tavrcfg"}, environment(m_x.display())))
            return false;
        const bool focused = wait_until([&] {
            for (const auto& w : m_x.mapped_windows()) {
                if (w.name == "Tavrin Setup") {
                    m_dialog = w;
                    return m_x.xdotool({"windowfocus", "--sync", std::to_string(w.id)});
                }
            }
            return false;
        }, 30s);
        return focused && settled();
    }

    bool settled() { return m_x.settled(); }

    // Presses keys one after another and waits until the screen settles.
    bool keys(const std::vector<std::string>& names)
    {
        std::vector<std::string> args{"key", "--delay", "60"};
        args.insert(args.end(), names.begin(), names.end());
        return m_x.xdotool(args) && settled();
    }

    // A point of the dialog given in its template's dialog units (274 x 178 in all).
    std::pair<int, int> at(double x_units, double y_units) const
    {
        return {m_dialog.x + static_cast<int>(x_units * m_dialog.width / 274.0),
                m_dialog.y + static_cast<int>(y_units * m_dialog.height / 178.0)};
    }

    bool mouse(double x_units, double y_units, const std::vector<std::string>& click)
    {
        const auto [x, y] = at(x_units, y_units);
        std::vector<std::string> args{"mousemove", "--sync", std::to_string(x), std::to_string(y)};
        args.insert(args.end(), click.begin(), click.end());
        return m_x.xdotool(args) && settled();
    }

    // The settings file once the program has ended with status 0.
    std::vector<std::string> stored_after_exit()
    {
        const auto status = m_setup.wait(30s);
        EXPECT_TRUE(status.has_value()) << "the dialog is still open";
        EXPECT_EQ(status.value_or(-1), 0) << m_setup.error_output();
        std::vector<std::string> result;
        std::istringstream in(read_file(ini()));
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    XServer m_x{1024, 768};
    Process m_setup;
    XServer::Window m_dialog{};
};

// Keys from the start, where the focus is on "Add ->": two Tabs reach "Add All ->", three Ups
// from there reach the selection list (Up from "Add ->" wraps round its group), Down selects
// its first row, and five Tabs (the bitmap list, the delay field, the directory list,
// "Add ->", "<- Rem") reach "<- Rem" with that row still selected.
const std::vector<std::string> add_all_then_select_the_first = {
    "Tab", "Tab", "Return", "Up", "Up", "Up", "Down", "Tab", "Tab", "Tab", "Tab", "Tab"};

TEST_F(SetupDialogManager, tab_changes_what_the_screen_shows)
{
    ASSERT_TRUE(start()) << m_setup.error_output();
    const std::vector<std::uint32_t> before = m_x.grab();
    ASSERT_TRUE(keys({"Tab"}));
    const std::vector<std::uint32_t> after = m_x.grab();
    ASSERT_FALSE(after.empty());
    // Only the dialog changes: the focus and the default emphasis move off "Add ->".
    int changed = 0;
    int outside = 0;
    for (int y = 0; y < m_x.height(); ++y) {
        for (int x = 0; x < m_x.width(); ++x) {
            if (m_x.pixel(before, x, y) == m_x.pixel(after, x, y))
                continue;
            ++changed;
            const bool inside = x >= m_dialog.x && x < m_dialog.x + m_dialog.width
                                && y >= m_dialog.y && y < m_dialog.y + m_dialog.height;
            outside += !inside;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0);
    ASSERT_TRUE(keys({"Escape"}));
}

TEST_F(SetupDialogManager, keyboard_only_add_all_remove_one_from_the_selections_and_ok)
{
    ASSERT_TRUE(start()) << m_setup.error_output();
    std::vector<std::string> presses = add_all_then_select_the_first;
    // "<- Rem" has the focus, so it is the default: Enter presses it. Three Tabs reach OK.
    for (const char* key : {"Return", "Tab", "Tab", "Tab", "Return"})
        presses.emplace_back(key);
    ASSERT_TRUE(m_x.xdotool([&] {
        std::vector<std::string> args{"key", "--delay", "60"};
        args.insert(args.end(), presses.begin(), presses.end());
        return args;
    }()));
    EXPECT_EQ(stored_after_exit(),
              (std::vector<std::string>{"[SearchPath]", "Direc=c:\\windows", "[DelayTime]",
                                        "Time=15", "[NumberSelected]", "files=2",
                                        "[CurrentPictures]", "Pic0=c:\\windows\\BEACH.BMP",
                                        "Pic1=c:\\windows\\CITY.bmp"}));
}

TEST_F(SetupDialogManager, rem_pressed_twice_after_one_selection_removes_one_picture)
{
    ASSERT_TRUE(start()) << m_setup.error_output();
    std::vector<std::string> args{"key", "--delay", "60"};
    args.insert(args.end(), add_all_then_select_the_first.begin(),
                add_all_then_select_the_first.end());
    for (const char* key : {"Return", "Return", "Tab", "Tab", "Tab", "Return"})
        args.emplace_back(key);
    ASSERT_TRUE(m_x.xdotool(args));
    const std::vector<std::string> stored = stored_after_exit();
    EXPECT_NE(std::find(stored.begin(), stored.end(), "files=2"), stored.end())
        << read_file(ini());
}

TEST_F(SetupDialogManager, entering_a_folder_from_a_scrolled_directory_list_shows_its_first_row)
{
    // Enough folders to scroll, each with enough of its own.
    for (int outer = 0; outer < 30; ++outer) {
        for (int inner = 0; inner < 30; ++inner) {
            char path[64];
            std::snprintf(path, sizeof path, "/D%02d/E%02d", outer, inner);
            make_folder(windows_dir() + path);
        }
    }
    ASSERT_TRUE(start()) << m_setup.error_output();
    // The directory list spans dialog units (9, 12) to (91, 47); its top row lies just
    // inside its top edge.
    ASSERT_TRUE(mouse(50, 30, {"click", "--repeat", "6", "--delay", "30", "5"}));  // wheel down
    ASSERT_TRUE(mouse(40, 14.5, {"click", "--repeat", "2", "--delay", "80", "1"}));
    // Now inside some D folder: its top row must be its first subfolder, E00. (A point beside
    // the last one: xdotool's synchronous move waits for the pointer to move.)
    ASSERT_TRUE(mouse(45, 14.5, {"click", "--repeat", "2", "--delay", "80", "1"}));
    // The directory list has the focus, where Enter would enter a folder; in the delay field
    // before it Enter presses OK.
    ASSERT_TRUE(m_x.xdotool({"key", "--delay", "60", "shift+Tab", "Return"}));
    const std::vector<std::string> stored = stored_after_exit();
    ASSERT_GE(stored.size(), 2u) << read_file(ini());
    // Direc=C:\windows\Dnn\E00 in any letter case, with a D folder past the first (the list
    // was scrolled)
    std::string direc = stored[1];
    for (char& c : direc)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string start = "direc=c:\\windows\\d";
    ASSERT_EQ(direc.size(), start.size() + 6) << stored[1];
    EXPECT_EQ(direc.substr(0, start.size()), start);
    const int folder = std::atoi(direc.substr(start.size(), 2).c_str());
    EXPECT_TRUE(folder >= 1 && folder <= 29) << stored[1];
    EXPECT_EQ(direc.substr(start.size() + 2), "\\e00");
}

// Keyboard only, from the start on "Add ->": Shift+Tab wraps to the directory list, Down
// highlights [PICS] and Enter enters it; two Shift+Tabs reach the bitmap list, three Downs
// pick its third bitmap; three Tabs (the delay field, the directory list, "Add ->") reach
// "Add ->" with the bitmap still picked, and Enter adds it; two Shift+Tabs reach the delay
// field, which then holds all its text selected, so 7 replaces it; Enter there is OK.
TEST_F(SetupDialogManager, keyboard_only_a_folder_its_third_bitmap_and_a_delay_are_stored)
{
    for (const char* name : {"P1.BMP", "P2.BMP", "P3.BMP", "P4.BMP"})
        write_file(windows_dir() + "/PICS/" + name, "BM");
    ASSERT_TRUE(start()) << m_setup.error_output();
    ASSERT_TRUE(keys({"shift+Tab", "Down", "Return"}));
    ASSERT_TRUE(keys({"shift+Tab", "shift+Tab", "Down", "Down", "Down"}));
    ASSERT_TRUE(keys({"Tab", "Tab", "Tab", "Return"}));
    ASSERT_TRUE(keys({"shift+Tab", "shift+Tab", "7", "Return"}));
    EXPECT_EQ(stored_after_exit(),
              (std::vector<std::string>{"[SearchPath]", "Direc=C:\\windows\\PICS", "[DelayTime]",
                                        "Time=7", "[NumberSelected]", "files=1",
                                        "[CurrentPictures]", "Pic0=C:\\windows\\PICS\\P3.BMP"}));
}

}  // namespace

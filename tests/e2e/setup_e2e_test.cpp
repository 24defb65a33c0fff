// The built setup program under a private X server, driven by the keyboard alone.
#include "support/process.h"
#include "support/testuser.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/files.h"
#include "support/mountnamespace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class SetupProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        make_folder(windows_dir() + "/SUB");
        for (const char* name : {"BEACH.BMP", "ALPS.BMP", "notes.txt", "CITY.bmp"})
            write_file(windows_dir() + "/" + name, "BM");
    }

    // Starts the program, through `launcher` when given (a command and its arguments).
    bool start(const XServer& x, std::vector<std::string> launcher = {})
    {
        launcher.push_back(build_dir() + "/bin/tavrcfg");
        if (!setup.start(launcher, environment(x.display())))
            return false;
        // Keys typed before the dialog has taken the focus in would be lost: it has once it
        // has drawn its focused control and gone idle.
        return focus(x, "Tavrin Setup") && x.settled();
    }

    // Waits for a window of that title to be mapped, then gives it the keyboard.
    static bool focus(const XServer& x, const std::string& title)
    {
        return wait_until([&] {
            for (const auto& w : x.mapped_windows())
                if (w.name == title)
                    return x.xdotool({"windowfocus", "--sync", std::to_string(w.id)});
            return false;
        }, 30s);
    }

    // The box that says a folder was not opened: it shows, Return closes it, and the keyboard
    // is the dialog's again.
    static testing::AssertionResult folder_refused(const XServer& x, const char* which)
    {
        if (!focus(x, "Folder Not Opened"))
            return testing::AssertionFailure() << "no word of the " << which;
        if (!x.xdotool({"key", "Return"}) || !wait_until([&] { return !mapped(x, "Folder Not Opened"); }, 30s))
            return testing::AssertionFailure() << "the box over the " << which << " stays";
        if (!focus(x, "Tavrin Setup"))
            return testing::AssertionFailure() << "the dialog does not take the keyboard again";
        return testing::AssertionSuccess();
    }

    // From the start, where the focus is on "Add ->": two Tabs reach "Add All ->", two more OK.
    static bool add_all_then_ok(const XServer& x)
    {
        return x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Return", "Tab", "Tab", "Return"});
    }

    static bool mapped(const XServer& x, const std::string& title)
    {
        for (const auto& w : x.mapped_windows())
            if (w.name == title)
                return true;
        return false;
    }

    // True when the window of that title shows more than a plain fill: it has been drawn.
    static bool drawn(const XServer& x, const std::string& title)
    {
        const auto shot = x.grab();
        for (const auto& w : x.mapped_windows()) {
            if (w.name != title || shot.empty())
                continue;
            std::set<std::uint32_t> colours;
            for (int y = w.y; y < w.y + w.height; y += 3)
                for (int dx = 0; dx < w.width; dx += 3)
                    colours.insert(x.pixel(shot, w.x + dx, y));
            return colours.size() > 2;
        }
        return false;
    }

    // A launcher that starts the program under a shell's resource limit ("-v 153600").
    static std::vector<std::string> limited(const std::string& limit)
    {
        return {"/bin/sh", "-c", "ulimit " + limit + " && exec \"$0\""};
    }

    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    Process setup;
};

TEST_F(SetupProgram, tab_to_add_all_enter_tab_to_ok_enter_stores_the_choice)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    ASSERT_TRUE(add_all_then_ok(x));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_EQ(lines(read_file(ini())),
              (std::vector<std::string>{"[SearchPath]", "Direc=c:\\windows", "[DelayTime]",
                                        "Time=15", "[NumberSelected]", "files=3",
                                        "[CurrentPictures]", "Pic0=c:\\windows\\ALPS.BMP",
                                        "Pic1=c:\\windows\\BEACH.BMP",
                                        "Pic2=c:\\windows\\CITY.bmp"}));
}

TEST_F(SetupProgram, escape_after_changes_stores_nothing)
{
    const std::string before = "[DelayTime]\nTime=5\n";
    write_file(ini(), before);
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Return", "Escape"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_EQ(read_file(ini()), before);
}

// Saves over settings files the program does not control. Each row starts from the same
// old settings; the user adds every bitmap and presses OK. Where the save cannot be made, a
// message box says so and the dialog stays open; CANCEL then leaves the old file.
enum class Outcome { saved, refused };

class SetupSave;

struct SaveCase {
    const char* name;
    void (SetupSave::*arrange)();  // may skip the test with a reason
    Outcome outcome;
    const char* line_end = "\n";  // of the saved file
};

void PrintTo(const SaveCase& row, std::ostream* out) { *out << row.name; }

class SetupSave : public SetupProgram, public ::testing::WithParamInterface<SaveCase> {
public:
    const std::string old_bytes = "[SearchPath]\nDirec=c:\\windows\n[DelayTime]\nTime=5\n";
    const std::vector<std::string> new_lines = {
        "[SearchPath]", "Direc=c:\\windows", "[DelayTime]", "Time=5", "[NumberSelected]",
        "files=3", "[CurrentPictures]", "Pic0=c:\\windows\\ALPS.BMP",
        "Pic1=c:\\windows\\BEACH.BMP", "Pic2=c:\\windows\\CITY.bmp"};

    std::vector<std::string> launcher;  // how the program is started
    std::string mounted;                // a folder this test mounted something on
    std::string kept = old_bytes;       // what a refused save leaves

    void SetUp() override
    {
        SetupProgram::SetUp();
        write_file(ini(), old_bytes);
    }
    void TearDown() override
    {
        if (!mounted.empty())
            umount2(mounted.c_str(), MNT_DETACH);  // before the temporary folder goes
    }

    // The rows' arrangements of the settings file.
    void stale_temporary_as_pid_1()
    {
        // The name a save by process 1 took with its first counter value.
        write_file(windir() + "/.tavrin.ini.1.1.tmp", "[SearchPath]\nDirec=c:\\half");
        launcher = {"/usr/bin/unshare", "--pid", "--fork", "--kill-child"};
        if (!run({"/usr/bin/unshare", "--pid", "--fork", "/bin/true"}, base_environment()).finished)
            GTEST_SKIP() << "no process namespaces here: cannot run the program as process 1";
    }
    void read_only_file() { ASSERT_EQ(chmod(ini().c_str(), 0444), 0); }
    void read_only_folder()
    {
        if (geteuid() != 0) {
            ASSERT_EQ(chmod(windir().c_str(), 0555), 0);
            return;
        }
        // The administrator writes into any folder: only a read-only mount stops it.
        if (!private_mount_namespace() || mount(windir().c_str(), windir().c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "cannot mount here: no read-only folder for the administrator";
        mounted = windir();
        ASSERT_EQ(mount(nullptr, windir().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    }
    void full_disk()
    {
        if (geteuid() != 0 || !private_mount_namespace()
            || mount("tmpfs", windir().c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a small file system here to fill";
        mounted = windir();
        ASSERT_TRUE(map_drive(windir(), 'c', temp / "c"));
        write_file(ini(), old_bytes);
        write_file(windir() + "/filler", std::string(64 * 1024, 'x'));  // up to the brim
        ASSERT_LT(std::filesystem::file_size(windir() + "/filler"), 64u * 1024);
    }
    void folder_named_tavrin_ini()
    {
        std::filesystem::remove(ini());
        make_folder(ini());
    }
    void symbolic_link_loop()
    {
        std::filesystem::remove(ini());
        ASSERT_EQ(symlink(ini().c_str(), ini().c_str()), 0);
    }
    void symbolic_link_to_a_dotfile()  // as dotfile managers link them
    {
        std::filesystem::remove(ini());
        write_file(temp / "dotfile.ini", old_bytes);
        ASSERT_EQ(symlink((temp / "dotfile.ini").c_str(), ini().c_str()), 0);
    }
    void cr_only_line_ends()
    {
        std::string cr = old_bytes;
        std::replace(cr.begin(), cr.end(), '\n', '\r');
        write_file(ini(), cr);
    }
    void utf16_text()  // as Windows editors save "Unicode"
    {
        kept = "\xFF\xFE";
        for (const char c : old_bytes)
            kept += std::string{c, '\0'};
        write_file(ini(), kept);
    }

    // Names of temporaries beside the settings file: none may stay.
    std::vector<std::string> temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(windir())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".tavrin.ini.", 0) == 0)
                names.push_back(name);
        }
        return names;
    }
};

const SaveCase save_cases[] = {
    {"stale_temporary_under_the_writers_own_future_name_as_pid_1",
     &SetupSave::stale_temporary_as_pid_1, Outcome::saved},
    {"read_only_file", &SetupSave::read_only_file, Outcome::refused},
    {"read_only_folder", &SetupSave::read_only_folder, Outcome::refused},
    {"full_disk", &SetupSave::full_disk, Outcome::refused},
    {"folder_named_tavrin_ini", &SetupSave::folder_named_tavrin_ini, Outcome::refused},
    {"symbolic_link_loop", &SetupSave::symbolic_link_loop, Outcome::refused},
    {"symbolic_link_to_a_dotfile", &SetupSave::symbolic_link_to_a_dotfile, Outcome::saved},
    {"cr_only_line_ends", &SetupSave::cr_only_line_ends, Outcome::saved, "\r"},
    {"utf16_text", &SetupSave::utf16_text, Outcome::refused},
};

TEST_P(SetupSave, ok_saves_or_says_why_not_and_the_file_stays_whole)
{
    (this->*GetParam().arrange)();
    if (IsSkipped() || HasFatalFailure())
        return;
    struct stat before {};
    ASSERT_EQ(lstat(ini().c_str(), &before), 0);
    const bool regular = S_ISREG(before.st_mode);

    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x, launcher)) << setup.error_output();
    ASSERT_TRUE(add_all_then_ok(x));
    if (GetParam().outcome == Outcome::refused) {
        ASSERT_TRUE(focus(x, "Settings Not Saved")) << "no word of the failed save";
        ASSERT_TRUE(x.xdotool({"key", "Return"}));
        ASSERT_TRUE(wait_until([&] { return !mapped(x, "Settings Not Saved"); }, 30s));
        EXPECT_TRUE(setup.running()) << "the dialog closed after the failed save";
        ASSERT_TRUE(focus(x, "Tavrin Setup"));
        ASSERT_TRUE(x.xdotool({"key", "Escape"}));
    }
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();

    struct stat after {};
    ASSERT_EQ(lstat(ini().c_str(), &after), 0);
    if (GetParam().outcome == Outcome::saved) {
        std::string expected;
        for (const std::string& line : new_lines)
            expected += line + GetParam().line_end;
        EXPECT_EQ(read_file(ini()), expected);
        EXPECT_EQ(S_ISLNK(after.st_mode), S_ISLNK(before.st_mode)) << "the link became a file";
    } else {
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        if (regular) {
            EXPECT_EQ(read_file(ini()), kept);
        }
    }
    EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Files, SetupSave, ::testing::ValuesIn(save_cases),
                         [](const auto& row) { return std::string(row.param.name); });

// A stored folder whose name ends in a blank opens again, and OK stores it whole: in quotes,
// which the reading takes off again.
TEST_F(SetupProgram, a_folder_ending_in_a_blank_is_stored_whole)
{
    make_folder(windows_dir() + "/sp ");
    write_file(windows_dir() + "/sp /INSIDE.BMP", "BM");
    write_file(ini(), "[SearchPath]\nDirec=\"c:\\windows\\sp \"\n[DelayTime]\nTime=5\n");
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    // Add All, then OK: the one bitmap of "sp " is the selection (its name needs no quotes).
    ASSERT_TRUE(add_all_then_ok(x));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    const std::vector<std::string> stored = lines(read_file(ini()));
    EXPECT_NE(std::find(stored.begin(), stored.end(), "Direc=\"c:\\windows\\sp \""), stored.end())
        << read_file(ini());
    EXPECT_NE(std::find(stored.begin(), stored.end(), "Pic0=c:\\windows\\sp \\INSIDE.BMP"),
              stored.end()) << read_file(ini());
}

// Under a limit on its memory the dialog is drawn and answers Escape: the toolkit's drawing
// never waits for threads that could not be started.
TEST_F(SetupProgram, under_a_memory_limit_it_is_drawn_and_answers_escape)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any of these limits";
#endif
    for (const char* megabytes : {"150", "300", "600"}) {
        XServer x(1024, 768);
        ASSERT_TRUE(x.ok());
        const std::string kilobytes = std::to_string(std::stoi(megabytes) * 1024);
        ASSERT_TRUE(start(x, limited("-v " + kilobytes))) << megabytes << " MB: " << setup.error_output();
        EXPECT_TRUE(wait_until([&] { return drawn(x, "Tavrin Setup"); }, 10s)) << megabytes << " MB";
        ASSERT_TRUE(x.xdotool({"key", "Escape"}));
        const auto status = setup.wait(10s);
        EXPECT_EQ(status.value_or(-1), 0) << megabytes << " MB: " << setup.error_output();
        setup.kill();
    }
}

// With few descriptors to spare, a failed save is still told in a message box that is drawn,
// and the dialog goes on answering.
TEST_F(SetupProgram, with_few_descriptors_a_failed_save_is_told_and_it_goes_on)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' own checks open a pipe for each look at memory: without "
                    "descriptors to spare they report objects they cannot read as broken";
#endif
    write_file(ini(), "[DelayTime]\nTime=5\n");
    ASSERT_EQ(chmod(ini().c_str(), 0444), 0);
    for (const char* descriptors : {"16", "12"}) {
        XServer x(1024, 768);
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(start(x, limited(std::string("-n ") + descriptors))) << setup.error_output();
        ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab", "Tab", "Return"}));
        ASSERT_TRUE(focus(x, "Settings Not Saved")) << descriptors << ": no word of the failed save";
        EXPECT_TRUE(wait_until([&] { return drawn(x, "Settings Not Saved"); }, 10s)) << descriptors;
        ASSERT_TRUE(x.xdotool({"key", "Return"}));
        ASSERT_TRUE(wait_until([&] { return !mapped(x, "Settings Not Saved"); }, 10s)) << descriptors;
        ASSERT_TRUE(focus(x, "Tavrin Setup"));
        ASSERT_TRUE(x.xdotool({"key", "Escape"}));
        const auto status = setup.wait(10s);
        EXPECT_EQ(status.value_or(-1), 0) << descriptors << ": " << setup.error_output();
        setup.kill();
    }
}

// After a failed save OK can be pressed again, and stores the choice once the file allows it.
TEST_F(SetupProgram, ok_after_a_failed_save_tries_again)
{
    write_file(ini(), "[DelayTime]\nTime=5\n");
    ASSERT_EQ(chmod(ini().c_str(), 0444), 0);
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab", "Tab", "Return"}));
    ASSERT_TRUE(focus(x, "Settings Not Saved")) << "no word of the failed save";
    ASSERT_EQ(chmod(ini().c_str(), 0644), 0);
    ASSERT_TRUE(x.xdotool({"key", "Return"}));
    ASSERT_TRUE(wait_until([&] { return !mapped(x, "Settings Not Saved"); }, 30s));
    ASSERT_TRUE(focus(x, "Tavrin Setup"));
    ASSERT_TRUE(x.xdotool({"key", "Return"}));  // OK still has the focus
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    EXPECT_NE(read_file(ini()).find("[NumberSelected]\nfiles=0\n"), std::string::npos)
        << read_file(ini());
}

// A folder that loops back through a link, and one whose names would be too long, are refused
// with a box, by the keyboard alone, and the lists stay; names with "_", "&", "=", "[" and bytes that are no UTF-8 are stored unchanged.
TEST_F(SetupProgram, a_looping_folder_says_why_and_odd_names_are_stored_as_they_are)
{
    std::filesystem::create_directory_symlink(windows_dir(), windows_dir() + "/LOOP");
    make_folder(windows_dir() + "/" + std::string(245, 'Z'));
    write_file(windows_dir() + "/" + std::string(245, 'Z') + "/DEEP.BMP", "BM");
    for (const char* name : {"A_B.BMP", "R&D.BMP", "X=Y.BMP", "[Z].BMP", "caf\xe9.bmp"})
        write_file(windows_dir() + "/" + name, "BM");
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(start(x)) << setup.error_output();
    // From "Add ->" ten Tabs reach the directory list; Down picks [LOOP], Enter enters it.
    std::vector<std::string> keys = {"key", "--delay", "50"};
    keys.insert(keys.end(), 10, "Tab");
    keys.insert(keys.end(), {"Down", "Return"});
    ASSERT_TRUE(x.xdotool(keys));
    ASSERT_TRUE(folder_refused(x, "looping folder"));
    ASSERT_TRUE(setup.running()) << setup.error_output();
    // Past [SUB], a folder whose names would pass 259 characters: C:\windows\, 245, "\*.bmp".
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Down", "Down", "Return"}));
    ASSERT_TRUE(folder_refused(x, "folder with too long names"));
    // Back in the list: Tab to "Add ->", on to "Add All ->", then to OK.
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab", "Return", "Tab", "Tab",
                           "Return"}));
    const auto status = setup.wait(30s);
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    const std::vector<std::string> names = {"ALPS.BMP", "A_B.BMP", "BEACH.BMP", "CITY.bmp",
                                            "R&D.BMP", "X=Y.BMP", "[Z].BMP", "caf\xe9.bmp"};
    std::vector<std::string> expected = {"[SearchPath]", "Direc=C:\\windows", "[DelayTime]",
                                         "Time=15", "[NumberSelected]", "files=8",
                                         "[CurrentPictures]"};
    for (std::size_t i = 0; i < names.size(); ++i)
        expected.push_back("Pic" + std::to_string(i) + "=C:\\windows\\" + names[i]);
    EXPECT_EQ(lines(read_file(ini())), expected);
}

// An ordinary user double-clicks, by the keyboard, a folder it may not read: a box says so and
// the lists stay where they were (as root every folder can be read, so the program runs as the
// tests' own ordinary user).
TEST_F(SetupProgram, a_folder_the_user_may_not_read_says_why)
{
    make_folder(windows_dir() + "/LOCKED");
    write_file(windows_dir() + "/LOCKED/INSIDE.BMP", "BM");
    const TestUser& user = TestUser::get();
    ASSERT_TRUE(user.ok()) << user.why();
    ASSERT_TRUE(user.own(temp.path()));
    ASSERT_EQ(chmod((windows_dir() + "/LOCKED").c_str(), 0), 0);
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(setup.start({build_dir() + "/bin/tavrcfg"}, environment(x.display()),
                            {Stream::captured, Stream::captured}, &user));
    ASSERT_TRUE(focus(x, "Tavrin Setup") && x.settled()) << setup.error_output();
    // Ten Tabs to the directory list, Down to [LOCKED], Enter to go in.
    std::vector<std::string> keys = {"key", "--delay", "50"};
    keys.insert(keys.end(), 10, "Tab");
    keys.insert(keys.end(), {"Down", "Return"});
    ASSERT_TRUE(x.xdotool(keys));
    ASSERT_TRUE(folder_refused(x, "unreadable folder"));
    // Still on C:\windows: Add All takes its bitmaps, not the locked folder's.
    ASSERT_TRUE(x.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab", "Return", "Tab", "Tab",
                           "Return"}));
    const auto status = setup.wait(30s);
    chmod((windows_dir() + "/LOCKED").c_str(), 0755);  // ignored on purpose: only for clean-up
    ASSERT_TRUE(status.has_value()) << "the dialog is still open";
    EXPECT_EQ(*status, 0) << setup.error_output();
    const std::string stored = read_file(ini());
    EXPECT_NE(stored.find("Direc=C:\\windows\n"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Pic0=C:\\windows\\ALPS.BMP\n"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("INSIDE"), std::string::npos) << stored;
}

}  // namespace

// A save interrupted at any point leaves the old settings or the new, never a mix.
#include "platform/kernel/profile.h"
#include "platform/kernel/profile_store.h"

#include "common/settings.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* ini = settings::file_name;

struct Settings {
    const char* directory;
    int delay;
    std::vector<std::string> pictures;
};

// The two differ in every value, and the new one has fewer pictures, so a Pic1 or Pic2 left over
// from the old list would show up as a mix.
const Settings old_settings{"c:\\old", 10, {"c:\\old\\A.BMP", "c:\\old\\B.BMP", "c:\\old\\C.BMP"}};
const Settings new_settings{"C:\\PICTURES", 20, {"C:\\PICTURES\\X.BMP"}};

// The file is compared byte for byte, so the order of sections and keys here must follow the order
// of the calls in save().
const std::string old_bytes =
    "[SearchPath]\nDirec=c:\\old\n[DelayTime]\nTime=10\n[NumberSelected]\nfiles=3\n"
    "[CurrentPictures]\nPic0=c:\\old\\A.BMP\nPic1=c:\\old\\B.BMP\nPic2=c:\\old\\C.BMP\n";
const std::string new_bytes =
    "[SearchPath]\nDirec=C:\\PICTURES\n[DelayTime]\nTime=20\n[NumberSelected]\nfiles=1\n"
    "[CurrentPictures]\nPic0=C:\\PICTURES\\X.BMP\n";

// Holds for new_settings with its one picture: four fixed calls and one per picture. Another
// picture there needs one more here, or the kill after the last call goes untested.
constexpr int save_call_count = 5;  // Direc, Time, files, section removal, Pic0

// The setup program's save; `after_call(n)` runs after the n-th call.
template <typename AfterCall>
void save(const Settings& s, AfterCall after_call)
{
    using namespace settings;
    // Calls are numbered from 0, so a kill_after_call of -1 matches none of them.
    int call = 0;
    WritePrivateProfileString(section_search_path, key_directory, s.directory, ini);
    after_call(call++);
    WritePrivateProfileString(section_delay_time, key_time, std::to_string(s.delay).c_str(), ini);
    after_call(call++);
    WritePrivateProfileString(section_number_selected, key_count_setup,
                              std::to_string(s.pictures.size()).c_str(), ini);
    after_call(call++);
    // A null key removes the whole section. Without this, saving one picture over three would
    // leave the old Pic1 and Pic2 in place.
    WritePrivateProfileString(section_current_pictures, nullptr, nullptr, ini);
    after_call(call++);
    for (std::size_t i = 0; i < s.pictures.size(); ++i) {
        char key[picture_key_size];
        make_picture_key(static_cast<int>(i), key, sizeof key);
        WritePrivateProfileString(section_current_pictures, key, s.pictures[i].c_str(), ini);
        after_call(call++);
    }
}

// How the child finishes once all its calls are made; a kill set for an earlier point comes first.
enum class Ending { flush_call, explicit_flush, process_exit, killed_after_calls };

struct Interruption {
    std::string what;
    int kill_after_call = -1;   // -1: none
    int kill_at_io_step = -1;   // -1: none
    Ending ending = Ending::flush_call;
    bool killed = true;
    // Points at old_bytes or new_bytes themselves, as the test compares this address to tell which
    // settings to expect.
    const std::string* expected = nullptr;
};

// Directory order is unspecified, so a comparison with a list of several names would need sorting
// first.
std::vector<std::string> folder_names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The hook is passed nothing but the step, so the step to die at is kept here. It is set in the
// child after the fork, and the parent's copy stays -1.
int g_kill_at_io_step = -1;

void kill_at_step(profile::IoStep step)
{
    // SIGKILL cannot be caught, so no exit handler or destructor gets to finish the write.
    if (static_cast<int>(step) == g_kill_at_io_step)
        std::raise(SIGKILL);
}

// Runs in the forked child and must not return, or the child would carry on with the parent's
// tests.
[[noreturn]] void run_child(const Interruption& c)
{
    g_kill_at_io_step = c.kill_at_io_step;
    profile::set_io_hook(kill_at_step);
    save(new_settings, [&](int call) {
        if (call == c.kill_after_call)
            std::raise(SIGKILL);
    });
    switch (c.ending) {
    case Ending::flush_call: WritePrivateProfileString(nullptr, nullptr, nullptr, ini); break;
    case Ending::explicit_flush: flush_profile_files(); break;
    case Ending::process_exit: std::exit(0);  // the exit handler writes
    case Ending::killed_after_calls: std::raise(SIGKILL); break;
    }
    // Skips the exit handlers, so after the two flush endings the file on disk is the work of the
    // flush alone.
    _exit(0);
}

std::vector<Interruption> interruptions()
{
    std::vector<Interruption> cases;
    // Nothing has been flushed while the calls are still being made, so the old bytes must survive
    // each of these kills.
    for (int call = 0; call < save_call_count; ++call)
        cases.push_back({"killed after call " + std::to_string(call), call, -1, Ending::flush_call,
                         true, &old_bytes});
    // Indexed by the value of IoStep, so the names must stay in its order; the assertion below
    // checks just their number.
    const char* steps[] = {"temp created", "temp written", "temp synced", "temp closed",
                           "renamed", "folder synced"};
    static_assert(std::size(steps) == profile::io_step_count);
    for (int step = 0; step < profile::io_step_count; ++step) {
        // The rename is the turning point: a kill at "temp closed" still leaves the old file, one
        // at "renamed" or "folder synced" the new.
        const bool replaced = step >= static_cast<int>(profile::IoStep::renamed);
        cases.push_back({std::string("killed at flush step: ") + steps[step], -1, step,
                         Ending::flush_call, true, replaced ? &new_bytes : &old_bytes});
    }
    cases.push_back({"killed after every call, before any flush", -1, -1,
                     Ending::killed_after_calls, true, &old_bytes});
    cases.push_back({"ended by the traditional flush call", -1, -1, Ending::flush_call, false,
                     &new_bytes});
    cases.push_back({"ended by flush_profile_files", -1, -1, Ending::explicit_flush, false,
                     &new_bytes});
    cases.push_back({"ended by exit without a flush", -1, -1, Ending::process_exit, false,
                     &new_bytes});
    return cases;
}

class ProfileCrash : public WindowsDirFixture {
protected:
    // Runs the child to its end, waiting with a deadline; false when it would not end.
    bool run(const Interruption& c, int& status)
    {
        const pid_t child = fork();
        if (child == 0)
            run_child(c);
        bool ended = false;
        const bool in_time = wait_until([&] {
            // Once the child is reaped, another waitpid would fail, so a success is remembered and
            // not asked for again.
            ended = ended || waitpid(child, &status, WNOHANG) == child;
            return ended;
        });
        if (!in_time) {
            // A child that hangs is killed and reaped here. Its status then also says SIGKILL, and
            // the false result is what sets it apart from a planned kill.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        return in_time;
    }
};

}  // namespace

TEST_F(ProfileCrash, an_interrupted_save_leaves_old_or_new_settings_never_a_mix)
{
    for (const Interruption& c : interruptions()) {
        // Each case starts from an emptied place and old settings already flushed, so the child is
        // forked with no changes pending from the parent.
        std::filesystem::remove_all(windir());
        save(old_settings, [](int) {});
        ASSERT_TRUE(flush_profile_files());
        ASSERT_EQ(read_file(ini_path()), old_bytes);

        int status = 0;
        ASSERT_TRUE(run(c, status)) << c.what << ": the child did not end";
        if (c.killed)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
        EXPECT_EQ(read_file(ini_path()), *c.expected) << c.what;

        // This process notices the replacement and reads what is on disk.
        char directory[settings::name_buffer_size];
        GetPrivateProfileString(settings::section_search_path, settings::key_directory, "",
                                directory, sizeof directory, ini);
        EXPECT_STREQ(directory, c.expected == &new_bytes ? "C:\\PICTURES" : "c:\\old") << c.what;

        // What the killed writer left behind blocks no later save, which removes it.
        save(new_settings, [](int) {});
        EXPECT_TRUE(flush_profile_files()) << c.what << ": " << profile_last_refusal();
        EXPECT_EQ(read_file(ini_path()), new_bytes) << c.what;
        // The ini file alone may remain, so a temporary file left by a kill before the rename must
        // be gone by now.
        EXPECT_EQ(folder_names(windir()), std::vector<std::string>{"tavrin.ini"}) << c.what;
    }
}

TEST_F(ProfileCrash, a_completed_replacement_leaves_no_temporary_file)
{
    save(new_settings, [](int) {});
    ASSERT_TRUE(flush_profile_files());
    EXPECT_EQ(folder_names(windir()), std::vector<std::string>{"tavrin.ini"});
}

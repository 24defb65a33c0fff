// The ordinary user of the end-to-end tests: a child started as it has its ids and groups, a
// home of its own, the test's X authority and display, and still dies with the test.
#include "support/process.h"
#include "support/testuser.h"
#include "support/xserver.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::string group_list(const std::vector<gid_t>& groups)
{
    std::ostringstream text;
    for (gid_t group : groups)
        text << (text.tellp() > 0 ? " " : "") << group;
    return text.str();
}

TEST(TestUser, is_ordinary_when_the_tests_run_as_root)
{
    const TestUser& user = TestUser::get();
    ASSERT_TRUE(user.ok()) << user.why();
    EXPECT_NE(user.uid(), 0u);
    EXPECT_EQ(user.is_other(), geteuid() == 0);
    EXPECT_EQ(&TestUser::get(), &user);  // one user for the whole test process
}

TEST(TestUser, child_runs_as_the_user_with_its_own_home_and_the_display)
{
    const TestUser& user = TestUser::get();
    ASSERT_TRUE(user.ok()) << user.why();
    XServer x(320, 240);
    ASSERT_TRUE(x.ok());
    TempDir test_files, home;
    write_file(test_files / "authority", "cookie bytes");
    chmod((test_files / "authority").c_str(), 0600);
    auto env = base_environment();
    env["DISPLAY"] = x.display();
    env["XAUTHORITY"] = test_files / "authority";
    user.add_environment(env, home.path());

    const RunResult child = run({"sh", "-c",
                                 "id -u; id -G; touch \"$HOME/made\" && test -O \"$XDG_RUNTIME_DIR\" "
                                 "&& echo home; cat \"$XAUTHORITY\"; echo; xwininfo -root >/dev/null "
                                 "&& echo display"},
                                env, 20s, &user);
    ASSERT_TRUE(child.finished) << child.err;
    std::istringstream lines(child.out);
    std::string uid, groups, home_line, authority, display;
    std::getline(lines, uid);
    std::getline(lines, groups);
    std::getline(lines, home_line);
    std::getline(lines, authority);
    std::getline(lines, display);
    EXPECT_EQ(uid, std::to_string(user.uid())) << child.err;
    EXPECT_EQ(groups, group_list(user.groups()));
    EXPECT_EQ(home_line, "home") << child.err;
    EXPECT_EQ(authority, "cookie bytes") << child.err;
    EXPECT_EQ(display, "display") << child.err;
    EXPECT_TRUE(file_exists(home / "made"));
}

// The parent-death signal is cleared by a change of user: set after it, a child of another
// user still ends with the test that started it.
TEST(TestUser, child_of_the_user_dies_with_its_test)
{
    const TestUser& user = TestUser::get();
    ASSERT_TRUE(user.ok()) << user.why();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t test = fork();
    if (test == 0) {
        close(ends[0]);
        auto* sleeper = new Process;  // left running on purpose: the test process ends first
        const int pid = sleeper->start({"sleep", "60"}, base_environment(), {}, &user) ? sleeper->pid() : -1;
        [[maybe_unused]] const ssize_t said = write(ends[1], &pid, sizeof pid);
        _exit(0);
    }
    close(ends[1]);
    int pid = -1;
    ASSERT_EQ(read(ends[0], &pid, sizeof pid), static_cast<ssize_t>(sizeof pid));
    close(ends[0]);
    waitpid(test, nullptr, 0);
    ASSERT_GT(pid, 0);
    // gone, or a zombie waiting for init: either way no longer sleeping
    EXPECT_TRUE(wait_until([&] {
        const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
        return stat.empty() || stat.find(") Z") != std::string::npos;
    }, 10s)) << "the user's child outlived its test";
}

}  // namespace

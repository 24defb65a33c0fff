// Without a session bus, holding off blanking must not make one: the bus library would launch
// a daemon of its own (X11 autolaunch) that outlives the program. The test process adopts
// every orphan of its children, so whatever the program leaves running shows up here.
#include "support/process.h"
#include "support/xserver.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Child {
    int pid;
    std::string name;
};

// The test process's children other than the X server, from /proc.
std::vector<Child> children_besides_the_server()
{
    std::vector<Child> found;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return found;
    while (dirent* entry = readdir(proc)) {
        const int pid = std::atoi(entry->d_name);
        if (pid <= 0)
            continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        const std::string name = line.substr(line.find('(') + 1, close - line.find('(') - 1);
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2
            && parent == getpid() && name != "Xvfb" && state != 'Z')
            found.push_back({pid, name});
    }
    closedir(proc);
    return found;
}

TEST(ScreenAwakeWithoutBus, holds_blanking_off_through_x_and_leaves_no_process_behind)
{
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Case {
        const char* name;
        std::map<std::string, std::string> bus;
    };
    const Case cases[] = {
        {"no bus address and no bus socket", {}},
        {"an address that asks for a launch", {{"DBUS_SESSION_BUS_ADDRESS", "autolaunch:"}}},
    };
    for (const Case& c : cases) {
        XServer x(640, 480);
        ASSERT_TRUE(x.ok());
        TempDir runtime;  // a run-time folder without a bus socket
        auto env = environment_without({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                        "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"});
        env["DISPLAY"] = x.display();
        env["XDG_RUNTIME_DIR"] = runtime.path();
        env.insert(c.bus.begin(), c.bus.end());
        const RunResult probe = run({test_bin_folder() + "/coverprobe"}, env);
        ASSERT_TRUE(probe.finished) << c.name;
        EXPECT_EQ(probe.exit_code, 0) << c.name << ": " << probe.err;
        EXPECT_NE(probe.out.find("awake 0 display 1"), std::string::npos)
            << c.name << ": the X server's saver suspended, no bus asked: " << probe.out;
        const std::vector<Child> left = children_besides_the_server();
        for (const Child& child : left) {
            ADD_FAILURE() << c.name << ": left running: " << child.name << " (" << child.pid << ")";
            kill(child.pid, SIGTERM);  // adopted by this test: ours to end
            waitpid(child.pid, nullptr, 0);
        }
    }
}

}  // namespace

/*
 * Runs dbus-daemon as a child process and reads its address from a pipe joined to the child's
 * standard output.
 */
#include "privatebus.h"

#include "support/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t bus_daemon = 0;

}  // namespace

std::string start_private_bus()
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    bus_daemon = fork();
    if (bus_daemon == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test
        dup2(out[1], 1);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
        // Reached only when execlp fails.
        _exit(127);
    }
    close(out[1]);
    // A read of an empty pipe now returns at once, so control goes back to wait_until between
    // tries.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string address;
    wait_until([&] {
        char c;
        while (read(out[0], &c, 1) == 1) {
            if (c == '\n')
                return true;
            address += c;
        }
        return false;
    });
    close(out[0]);
    return address;
}

void stop_private_bus()
{
    if (bus_daemon > 0) {
        kill(bus_daemon, SIGTERM);
        // Reaps the child; the reset below makes a second stop do nothing.
        waitpid(bus_daemon, nullptr, 0);
        bus_daemon = 0;
    }
}

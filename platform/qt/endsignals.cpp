#include "platform/qt/endsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace screen {
namespace {

int signal_pipe[2] = {-1, -1};
constexpr long grace_ms = 400;  // the daemons wait about half a second before SIGKILL

void on_signal(int)
{
    const int saved = errno;
    // SIGALRM's default action ends the process if the loop does not end it first
    itimerval backstop{};
    backstop.it_value.tv_usec = grace_ms * 1000;
    setitimer(ITIMER_REAL, &backstop, nullptr);
    [[maybe_unused]] const ssize_t ignored = write(signal_pipe[1], "", 1);
    errno = saved;
}

// Once the program is on its own way out, the backstop has done its part; what runs at exit
// after it (a leak checker's scan in a checked build) may take longer than the grace.
void disarm_backstop()
{
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
}

}  // namespace

void end_on_signals(void (*end)())
{
    if (signal_pipe[0] >= 0 || pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // the application's child: it lives as long as the loop that reads it
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [end, notifier] {
        char drained[16];
        while (read(signal_pipe[0], drained, sizeof drained) > 0)
            continue;
        notifier->setEnabled(false);  // once is enough
        end();
    });
    struct sigaction action{};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
    std::signal(SIGALRM, SIG_DFL);  // the backstop, even when the daemon started us ignoring it
    std::atexit(disarm_backstop);
}

}  // namespace screen

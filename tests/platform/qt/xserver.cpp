/*
 * Runs Xvfb and xdotool as child processes through fork and exec, with each argument list laid out
 * before the fork. The constructor learns the display number from a pipe whose write end the
 * server inherits, and finishes with either a display or an error set. Later xdotool calls need
 * that display, and the destructor ends the server and reaps it.
 */
#include "platform/qt/xserver.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into `words`, which must outlive the result and stay unchanged; execvp needs
// the closing null.
std::vector<char*> argv_of(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

XServer::XServer()
{
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = "no pipe";
        return;
    }
    std::vector<std::string> words = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                      "800x600x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv = argv_of(words);
    m_pid = fork();
    if (m_pid == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    // With the parent's copy of the write end closed, a server that dies gives end of file, and
    // the read loop stops at once instead of running to the deadline.
    close(fds[1]);
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{fds[0], POLLIN, 0};
        if (poll(&waiting, 1, 200) <= 0)
            continue;
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;
        if (c == '\n')
            break;
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty())
        m_error = "Xvfb did not start";
    else
        m_display = ":" + number;
}

XServer::~XServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

bool XServer::xdotool(const std::vector<std::string>& arguments) const
{
    if (!running())
        return false;
    std::vector<std::string> words = {"xdotool"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = argv_of(words);
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", m_display.c_str(), 1);
        execvp("xdotool", argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

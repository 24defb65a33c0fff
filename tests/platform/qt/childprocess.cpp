/*
 * Starts a program with pipes on its standard output and error, collects what it writes and reaps
 * it, killing it if it overruns its time. start_child hands back a RunningChild that owns the
 * process and both read ends until finish_child takes them back; read_child_output may be called
 * in between. Output already taken that way does not appear again in finish_child's result.
 */
#include "childprocess.h"

#include "support/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

extern char** environ;

namespace {

void drain(int fd, std::string& into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return;
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

// The result borrows the strings' own storage, so `texts` must outlive it unchanged. The null at
// the end is what exec needs to find the end of the list.
std::vector<char*> pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (const std::string& text : texts)
        result.push_back(const_cast<char*>(text.c_str()));
    result.push_back(nullptr);
    return result;
}

}  // namespace

RunningChild start_child(const std::string& program, const std::vector<std::string>& environment,
                         const std::vector<std::string>& arguments, ChildErrors errors)
{
    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        return {};
    std::vector<std::string> argument_texts{program};
    argument_texts.insert(argument_texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointers(argument_texts);
    std::vector<char*> envp = pointers(environment);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
        // dup2 leaves close-on-exec off on the copy, so descriptors 1 and 2 survive the exec while
        // the original pipe ends close themselves.
        dup2(out_pipe[1], 1);
        if (errors == ChildErrors::discarded)
            dup2(open("/dev/null", O_WRONLY), 2);
        else
            dup2(err_pipe[1], 2);
        execvpe(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The parent's write ends must go, or a read would never see end of file after the child
    // exits.
    close(out_pipe[1]);
    close(err_pipe[1]);
    // An empty pipe now makes read fail at once, which ends drain instead of blocking the caller.
    fcntl(out_pipe[0], F_SETFL, O_NONBLOCK);
    fcntl(err_pipe[0], F_SETFL, O_NONBLOCK);
    return RunningChild{pid, out_pipe[0], err_pipe[0]};
}

void read_child_output(RunningChild& child, std::string& out) { drain(child.out, out); }

ChildResult finish_child(RunningChild& child, std::chrono::milliseconds timeout)
{
    ChildResult result;
    if (child.pid <= 0)
        return result;
    int status = 0;
    // Emptying both pipes on each round keeps a talkative child from blocking on a full one and so
    // never exiting.
    result.finished = wait_until([&] {
        drain(child.out, result.out);
        drain(child.err, result.err);
        return waitpid(child.pid, &status, WNOHANG) == child.pid;
    }, timeout);
    if (!result.finished) {
        kill(child.pid, SIGKILL);
        waitpid(child.pid, &status, 0);
    }
    // Picks up what the child wrote between the last round's drain and its exit.
    drain(child.out, result.out);
    drain(child.err, result.err);
    close(child.out);
    close(child.err);
    // With pid back at -1, a second call returns early and does not close the descriptors twice.
    child = RunningChild{};
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}

ChildResult run_child(const std::string& program, const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout, const std::vector<std::string>& arguments)
{
    RunningChild child = start_child(program, environment, arguments);
    return finish_child(child, timeout);
}

std::vector<std::string> environment_without(const std::vector<std::string>& names)
{
    std::vector<std::string> kept;
    for (char** at = environ; *at != nullptr; ++at) {
        const std::string entry = *at;
        bool drop = false;
        // The "=" is part of the comparison: "DISPLAY" drops "DISPLAY=:0" but keeps "DISPLAYS=1".
        for (const std::string& name : names)
            drop = drop || entry.compare(0, name.size() + 1, name + "=") == 0;
        if (!drop)
            kept.push_back(entry);
    }
    return kept;
}

std::string test_bin_folder()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

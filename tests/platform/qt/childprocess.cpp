#include "childprocess.h"

#include "support/files.h"

#include <fcntl.h>
#include <signal.h>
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

}  // namespace

ChildResult run_child(const std::string& program, const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout)
{
    int out_pipe[2];
    int err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        return {};
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    fcntl(out_pipe[0], F_SETFL, O_NONBLOCK);
    fcntl(err_pipe[0], F_SETFL, O_NONBLOCK);
    ChildResult result;
    int status = 0;
    result.finished = wait_until([&] {
        drain(out_pipe[0], result.out);
        drain(err_pipe[0], result.err);
        return waitpid(child, &status, WNOHANG) == child;
    }, timeout);
    if (!result.finished) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    drain(out_pipe[0], result.out);
    drain(err_pipe[0], result.err);
    close(out_pipe[0]);
    close(err_pipe[0]);
    if (WIFEXITED(status))
        result.exit_code = WEXITSTATUS(status);
    return result;
}

std::vector<std::string> environment_without(const std::vector<std::string>& names)
{
    std::vector<std::string> kept;
    for (char** at = environ; *at != nullptr; ++at) {
        const std::string entry = *at;
        bool drop = false;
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
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

/*
 * Spawns a child program, gathers its standard error through a pipe and tracks its end with
 * waitpid. start() sets the pid and the pipe's read end; running(), wait() and kill() then poll or
 * reap the child, and collect() records how it ended. Text read from the pipe gathers in m_error,
 * which stays readable after the pipe is closed.
 */
#include "e2e/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

Process::~Process() { kill(); }

bool Process::start(const std::vector<std::string>& argv,
                    const std::map<std::string, std::string>& env, int extra_fd)
{
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Both pipe ends are close-on-exec; the copy on descriptor 2 is not, so it alone survives into
    // the program.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    if (extra_fd >= 0) {
        // dup2 onto itself does not clear close-on-exec; go through a spare number
        posix_spawn_file_actions_adddup2(&actions, extra_fd, 100);
        posix_spawn_file_actions_adddup2(&actions, 100, extra_fd);
        posix_spawn_file_actions_addclose(&actions, 100);
    }

    std::vector<std::string> env_strings;
    for (const auto& [name, value] : env)
        env_strings.push_back(name + "=" + value);
    // Pointers are taken only once env_strings is complete, since a later push_back could move the
    // strings.
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (std::string& e : env_strings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const int rc = posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, reading could never reach end of file.
    close(pipe_fds[1]);
    if (rc != 0) {
        close(pipe_fds[0]);
        m_pid = -1;
        return false;
    }
    m_stderr = pipe_fds[0];
    // Lets error_output() return when the pipe is empty instead of waiting for a living child to
    // write.
    fcntl(m_stderr, F_SETFL, O_NONBLOCK);
    m_done = false;
    return true;
}

void Process::collect(int status)
{
    m_done = true;
    m_signalled = WIFSIGNALED(status);
    // Exit code 3 gives 3; death by SIGKILL gives -1 with m_signalled set.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::running()
{
    if (m_pid < 0 || m_done)
        return false;
    int status = 0;
    // WNOHANG yields 0 while the child lives. Success reaps it, and m_done then prevents another
    // waitpid on a pid the system may reuse.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        collect(status);
    return !m_done;
}

std::optional<int> Process::wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        error_output();  // keep the pipe drained so the child never blocks on it
        // Checked after running(), so even a zero timeout notices a child that has already ended.
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (m_pid < 0 || m_signalled)
        return std::nullopt;
    return m_status;
}

void Process::kill()
{
    if (running()) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        if (waitpid(m_pid, &status, 0) == m_pid)
            collect(status);
    }
    if (m_stderr >= 0) {
        // Last chance to take what the child wrote: closing the pipe discards unread text.
        error_output();
        close(m_stderr);
        m_stderr = -1;
    }
}

const std::string& Process::error_output()
{
    if (m_stderr < 0)
        return m_error;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(m_stderr, buffer, sizeof buffer);
        // 0 is end of file; -1 is usually just an empty pipe, and a later call carries on from
        // there.
        if (n <= 0)
            break;
        m_error.append(buffer, static_cast<std::size_t>(n));
    }
    return m_error;
}

std::map<std::string, std::string> base_environment()
{
    const char* path = std::getenv("PATH");
    std::map<std::string, std::string> env{{"PATH", path ? path : "/usr/bin:/bin"}};
    // A sanitizer build's programs keep the suite's sanitizer settings.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            env[name] = value;
    return env;
}

std::string build_dir()
{
    const char* dir = std::getenv("TAVRIN_BUILD_DIR");
    return dir ? dir : ".";
}

std::string source_dir()
{
    const char* dir = std::getenv("TAVRIN_SOURCE_DIR");
    return dir ? dir : ".";
}

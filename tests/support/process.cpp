/*
 * Runs child processes with chosen streams, environment and user, and gathers their output and how
 * they ended. Process::start forks and learns over a close-on-exec pipe whether the program could
 * be started. After that running() reaps the child without blocking, and collect() stores the
 * result; once m_done is set, the pid is not waited for again. Captured pipes are read without
 * blocking, each call adding what has arrived to the text kept so far. run() joins these steps
 * into one call, and the remaining functions supply environments and folders.
 */
#include "support/process.h"

#include "support/testuser.h"
#include "support/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The result points into `texts`, so those strings must outlive it and stay unchanged. The null at
// the end is how exec finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// A pipe for a captured stream; both ends -1 for the others.
bool open_stream(Stream stream, int (&ends)[2])
{
    ends[0] = ends[1] = -1;
    const bool piped = stream == Stream::captured || stream == Stream::unread
        || stream == Stream::reader_gone;
    return !piped || pipe2(ends, O_CLOEXEC) == 0;
}

// Leaves -1 behind, so closing the same variable again does nothing; kill() relies on this when
// the destructor calls it a second time.
void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// In the child between fork and exec: only async-signal-safe calls.
void redirect(Stream stream, int write_end, int fd)
{
    // The copy made by dup2 stays open across the exec, while the pipe's own descriptor closes
    // there. An inherited stream takes neither branch and remains the test's.
    if (write_end >= 0)
        dup2(write_end, fd);
    else if (stream == Stream::discarded)
        dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), fd);
}

// In the child: takes on the user's groups and ids, the groups first while it still may.
bool become(const TestUser& user)
{
    // The user id goes last, as giving up root also gives up the right to change groups. The first
    // failure stops the chain and its errno reaches the parent.
    return setgroups(user.groups().size(), user.groups().data()) == 0 && setgid(user.gid()) == 0
        && setuid(user.uid()) == 0;
}

void read_into(int fd, std::string& into)
{
    if (fd < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // An empty non-blocking pipe gives -1 and a finished one gives 0; both mean there is
        // nothing more to take now.
        if (n <= 0)
            break;
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

Process::~Process() { kill(); }

bool Process::start(const std::vector<std::string>& argv,
                    const std::map<std::string, std::string>& env, Streams streams,
                    const TestUser* user)
{
    // Copies, because exec takes pointers to non-const text. They are built before the fork so
    // that the child need not allocate memory.
    std::vector<std::string> arg_strings = argv, env_strings;
    for (const auto& [name, value] : env)
        env_strings.push_back(name + "=" + value);
    const std::vector<char*> args = pointers(arg_strings), envp = pointers(env_strings);

    int out[2], err[2], exec_error[2] = {-1, -1};
    if (!open_stream(streams.out, out) || !open_stream(streams.err, err)
        || pipe2(exec_error, O_CLOEXEC) != 0) {
        for (int* fd : {&out[0], &out[1], &err[0], &err[1], &exec_error[0], &exec_error[1]})
            close_fd(*fd);
        return false;
    }
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // the change of user comes first: it clears the parent-death signal
        if (user == nullptr || !user->is_other() || become(*user)) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the test
            if (getppid() != parent)
                _exit(127);  // the test ended before the line above
            dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), 0);
            redirect(streams.out, out[1], 1);
            redirect(streams.err, err[1], 2);
            execvpe(args[0], args.data(), envp.data());
        }
        // Reached only when the change of user or the exec failed, since a successful exec does
        // not return.
        const int error = errno;
        [[maybe_unused]] const ssize_t ignored = write(exec_error[1], &error, sizeof error);
        // Unlike exit(), this does not run the test's exit handlers or flush its copied stdio
        // buffers a second time.
        _exit(127);
    }
    // The parent has to drop its writing ends: while it held the last one, the read below would
    // wait for ever after a successful exec.
    close_fd(out[1]);
    close_fd(err[1]);
    close_fd(exec_error[1]);
    // The pipe closes without a word when the exec succeeds.
    int error = 0;
    ssize_t said = 0;
    // Waits until the child has either started its program, which closes the pipe and gives 0, or
    // sent its errno, which gives a positive count.
    while (m_pid > 0 && (said = read(exec_error[0], &error, sizeof error)) < 0 && errno == EINTR)
        continue;
    close_fd(exec_error[0]);
    if (m_pid < 0 || said > 0) {
        // The child that reported a failure is exiting, so this wait is short and leaves no
        // zombie.
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
        close_fd(out[0]);
        close_fd(err[0]);
        m_pid = -1;
        return false;
    }
    // Only captured streams are read; an unread one is held; a gone reader's end is closed.
    const auto keep = [](Stream stream, int& read_end, int& held) {
        if (stream == Stream::unread)
            held = read_end, read_end = -1;
        else if (stream == Stream::reader_gone)
            close_fd(read_end);
        return read_end;
    };
    m_stdout = keep(streams.out, out[0], m_unread[0]);
    m_stderr = keep(streams.err, err[0], m_unread[1]);
    // The flag belongs to the reading end alone; the child's writes still block when the pipe is
    // full.
    for (int fd : {m_stdout, m_stderr})
        if (fd >= 0)
            fcntl(fd, F_SETFL, O_NONBLOCK);
    m_done = false;
    return true;
}

void Process::collect(int status)
{
    m_done = true;
    // An exit with status 2 stores signal 0 and status 2; an end by SIGKILL stores signal 9 and
    // status -1.
    m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Process::running()
{
    if (m_pid < 0 || m_done)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        collect(status);
    return !m_done;
}

std::string Process::how_it_ended()
{
    // Asked first because it may reap the child, which sets the two fields read below.
    if (running())
        return "still running";
    if (m_signal != 0)
        return "ended by signal " + std::to_string(m_signal) + " (" + strsignal(m_signal) + ")";
    return "exit status " + std::to_string(m_status);
}

void Process::drain()
{
    output();
    error_output();
}

std::optional<int> Process::wait(std::chrono::milliseconds timeout)
{
    // keep the pipes drained so the child never blocks on them
    wait_until([&] {
        // Bytes written between this drain and the child's end stay in the pipe until output(),
        // error_output() or kill() takes them.
        drain();
        return !running();
    }, timeout);
    // A child that was never started also ends the waiting at once and gives no status.
    if (!m_done || m_signal != 0)
        return std::nullopt;
    return m_status;
}

void Process::kill()
{
    // A child that has already ended is reaped by this check, so the signal cannot go to another
    // process that was given the same pid.
    if (running()) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        if (waitpid(m_pid, &status, 0) == m_pid)
            collect(status);
    }
    // Must come before the pipes are closed: the last output moves into the strings, where it can
    // still be read afterwards.
    drain();
    close_fd(m_stdout);
    close_fd(m_stderr);
    close_fd(m_unread[0]);
    close_fd(m_unread[1]);
}

int Process::unread_error_bytes() const
{
    int bytes = 0;
    // FIONREAD counts the waiting bytes without taking them, so the pipe stays as full as it was.
    return m_unread[1] >= 0 && ioctl(m_unread[1], FIONREAD, &bytes) == 0 ? bytes : 0;
}

const std::string& Process::output()
{
    read_into(m_stdout, m_output);
    return m_output;
}

const std::string& Process::error_output()
{
    read_into(m_stderr, m_error);
    return m_error;
}

RunResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
              std::chrono::milliseconds timeout, const TestUser* user)
{
    RunResult result;
    Process child;
    if (!child.start(argv, env, {Stream::captured, Stream::captured}, user))
        return result;
    result.exit_code = child.wait(timeout).value_or(-1);
    // Must be asked before kill(), after which running() is false for a child stopped at the
    // deadline too. A child that a signal ended earlier counts as finished, with exit code -1.
    result.finished = !child.running();
    child.kill();  // at the deadline; reads what is left of its output
    result.out = child.output();
    result.err = child.error_output();
    return result;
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

std::map<std::string, std::string> environment_without(const std::vector<std::string>& names)
{
    std::map<std::string, std::string> kept;
    for (char** at = environ; *at != nullptr; ++at) {
        const std::string entry = *at;
        // The first equals sign divides the entry, so "A=b=c" is the variable A with the value
        // "b=c".
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos)
            continue;  // not a variable; nothing to hand on
        const std::string name = entry.substr(0, equals);
        if (std::find(names.begin(), names.end(), name) == names.end())
            kept.emplace(name, entry.substr(equals + 1));
    }
    return kept;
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

std::string test_bin_folder()
{
    char path[PATH_MAX];
    // readlink writes no terminating null, so the text is built from the length it returns.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

#include "platform/kernel/errorstream.h"

#include "platform/kernel/programname.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int error_fd = 2;
constexpr std::size_t atomic_write = 4096;  // PIPE_BUF: a pipe takes this much whole or not at all

// Where standard error leads, looked at once: a file (or /dev/null) always takes a line at
// once; a pipe, a terminal or a socket may make a writer wait for its reader.
enum class Sink { unknown, immediate, may_wait };

struct State {
    std::mutex lock;  // Qt may report from its own threads
    Sink sink = Sink::unknown;
    long left_out = 0;
    int holders = 0;
    std::string held;      // whole lines, each with its line end, at most atomic_write bytes
    long held_lines = 0;
};

State& state()
{
    static State instance;
    return instance;
}

Sink sink_of_stderr()
{
    struct stat info {};
    if (::fstat(error_fd, &info) != 0)
        return Sink::immediate;  // closed: every write fails at once, ignored on purpose
    if (S_ISREG(info.st_mode) || (S_ISCHR(info.st_mode) && !::isatty(error_fd)))
        return Sink::immediate;
    return Sink::may_wait;
}

bool room_now()
{
    pollfd want{error_fd, POLLOUT, 0};
    int ready = 0;
    do
        ready = ::poll(&want, 1, 0);
    while (ready < 0 && errno == EINTR);
    // An error or a reader that hung up lets the write fail at once rather than wait.
    return ready > 0 && (want.revents & (POLLOUT | POLLERR | POLLHUP)) != 0;
}

// One write of the whole text. False when it did not go (or only in part) and was not waited for.
bool write_once(const char* text, std::size_t size, Sink sink)
{
    while (size > 0) {
        if (sink == Sink::may_wait && !room_now())
            return false;
        const ssize_t written = ::write(error_fd, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return errno == EPIPE || errno == EBADF;  // nobody to tell: ignored on purpose
        text += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool write_line_locked(State& s, std::string_view line)
{
    char text[atomic_write];
    const std::size_t size = std::min(line.size(), atomic_write - 1);
    std::memcpy(text, line.data(), size);
    text[size] = '\n';
    return write_once(text, size + 1, s.sink);
}

// The note on lines left out before, when there is one to tell; false when it could not go.
bool tell_left_out_locked(State& s)
{
    if (s.left_out == 0)
        return true;
    const char* name = program_name();
    char note[160];
    std::snprintf(note, sizeof note, "%s%s%ld message line%s left out: standard error was full",
                  name ? name : "", name ? ": " : "", s.left_out, s.left_out == 1 ? "" : "s");
    if (!write_line_locked(s, note))
        return false;
    s.left_out = 0;
    return true;
}

void write_held_locked(State& s)
{
    if (s.held.empty())
        return;
    if (!tell_left_out_locked(s) || !write_once(s.held.data(), s.held.size(), s.sink))
        s.left_out += s.held_lines;
    s.held.clear();
    s.held_lines = 0;
}

void hold_line_locked(State& s, std::string_view line)
{
    const std::size_t size = std::min(line.size(), atomic_write - 1);
    if (s.held.size() + size + 1 > atomic_write)
        write_held_locked(s);
    s.held.append(line.data(), size);
    s.held += '\n';
    ++s.held_lines;
}

}  // namespace

void ignore_broken_pipes()
{
    // A reader of standard error (or of anything else written) that goes away must not end the
    // program: the write then fails with EPIPE, which every writer ignores on purpose.
    std::signal(SIGPIPE, SIG_IGN);
}

void write_error_line(std::string_view line)
{
    State& s = state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (s.sink == Sink::unknown)
        s.sink = sink_of_stderr();
    if (s.holders > 0)
        hold_line_locked(s, line);
    else if (!tell_left_out_locked(s) || !write_line_locked(s, line))
        ++s.left_out;
}

HeldErrorLines::HeldErrorLines()
{
    State& s = state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (s.holders++ == 0)
        s.sink = sink_of_stderr();  // looked at again: standard error may lead elsewhere by now
}

HeldErrorLines::~HeldErrorLines()
{
    State& s = state();
    const std::lock_guard<std::mutex> hold(s.lock);
    if (--s.holders == 0)
        write_held_locked(s);
}

long error_lines_left_out()
{
    State& s = state();
    const std::lock_guard<std::mutex> hold(s.lock);
    return s.left_out;
}

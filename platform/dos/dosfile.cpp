#include "platform/dos/dosfile.h"

#include "platform/dos/deadlineread.h"
#include "platform/dos/dospath.h"
#include "platform/kernel/errno_words.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a host entry that is not a regular file cannot be opened: reading a terminal, a pipe or
// a device could wait for ever, and some devices act merely on being opened.
Result<void> check_regular(const struct stat& info)
{
    const auto not_a_file = [](const char* what) { return Refusal(Refusal::Kind::not_a_file, what); };
    if (S_ISDIR(info.st_mode))
        return not_a_file("a folder, not a file");
    if (S_ISFIFO(info.st_mode))
        return not_a_file("a pipe, not a file");
    if (S_ISSOCK(info.st_mode))
        return not_a_file("a socket, not a file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return not_a_file("a device, not a file");
    if (!S_ISREG(info.st_mode))
        return not_a_file("not a regular file");
    return {};
}

// Opens a regular file and nothing else. The type is checked before the open, so no device
// is ever opened (the resolution's own look at the entry serves when it found a regular
// file), and again on the descriptor, in case the entry was replaced in between.
// O_NONBLOCK stays: it changes nothing for a regular file, and it keeps a FIFO slipped in
// between the two checks from stalling the open itself.
// The refusal of a failed open is in the system's own words ("permission denied").
Result<int> open_host(const dos::ResolvedPath& path, DosFile::Mode mode)
{
    struct stat info {};
    const bool known_file = path.kind == dos::EntryKind::file || path.kind == dos::EntryKind::missing;
    if (!known_file && ::stat(path.host_path.c_str(), &info) == 0) {
        if (Result<void> regular = check_regular(info); !regular.ok())
            return regular.refusal();
    }
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (mode == DosFile::Mode::read)
        flags |= O_RDONLY;
    else if (path.kind == dos::EntryKind::missing)
        flags |= O_WRONLY | O_CREAT | O_EXCL;  // O_EXCL: never write through a broken link
    else
        flags |= O_WRONLY | O_TRUNC;
    const int fd = ::open(path.host_path.c_str(), flags, 0666);
    if (fd < 0)
        return system_refusal(errno);
    Result<void> regular = ::fstat(fd, &info) == 0
        ? check_regular(info) : Refusal(Refusal::Kind::io, "the file cannot be examined");
    if (!regular.ok()) {
        ::close(fd);  // result ignored on purpose: the open is refused either way
        return regular.refusal();
    }
    return fd;
}

}  // namespace

DosFile::~DosFile()
{
    close();  // result ignored on purpose, as declared
}

bool DosFile::open(const char* dos_path, Mode mode)
{
    close();
    m_refusal.reset();
    if (dos_path == nullptr) {
        m_refusal = Refusal(Refusal::Kind::not_found, "no file name");
        return false;
    }
    const auto last = mode == Mode::read ? dos::LastComponent::must_exist
                                         : dos::LastComponent::may_be_new;
    const Result<dos::ResolvedPath> resolved = dos::resolve_path(dos_path, last);
    if (!resolved.ok()) {
        m_refusal = resolved.refusal();
        return false;
    }
    const Result<int> opened = open_host(resolved.value(), mode);
    if (!opened.ok()) {
        m_refusal = opened.refusal();
        return false;
    }
    m_fd = opened.value();
    m_position = 0;
    return true;
}

long DosFile::read(void* buffer, long count)
{
    if (m_fd < 0 || count < 0 || (buffer == nullptr && count > 0))
        return -1;
    const dos::DeadlineRead got = dos::read_before_deadline(
        m_fd, buffer, static_cast<std::size_t>(count), m_position);
    m_position += got.count;  // what did arrive moved the file position
    if (got.outcome == dos::ReadOutcome::done)
        return got.count;
    m_refusal = got.outcome == dos::ReadOutcome::timed_out
        ? Refusal(Refusal::Kind::stalled, "the file system did not deliver the file in time")
        : Refusal(Refusal::Kind::unreadable, "the file cannot be read");
    return -1;
}

long DosFile::write(const void* buffer, long count)
{
    if (m_fd < 0 || count < 0 || (buffer == nullptr && count > 0))
        return -1;
    const auto* bytes = static_cast<const char*>(buffer);
    long done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_fd, bytes + done, static_cast<std::size_t>(count - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            m_position += done;
            return -1;
        }
        done += put;
    }
    m_position += done;
    return done;
}

bool DosFile::seek(long offset)
{
    if (m_fd < 0 || offset < 0)
        return false;
    const off_t reached = lseek(m_fd, offset, SEEK_SET);
    if (reached < 0)
        return false;
    m_position = reached;
    return true;
}

long DosFile::tell() const { return m_fd < 0 ? -1 : m_position; }

long DosFile::size() const
{
    struct stat info {};
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return info.st_size;
}

bool DosFile::close()
{
    if (m_fd < 0)
        return true;
    const int result = ::close(m_fd);
    m_fd = -1;
    m_position = 0;
    return result == 0;
}

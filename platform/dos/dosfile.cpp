#include "platform/dos/dosfile.h"

#include "platform/dos/dospath.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reading a pipe or a socket could wait for ever; files and devices are what DOS opened.
bool is_openable(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    return S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode);
}

int open_host(const dos::ResolvedPath& path, DosFile::Mode mode)
{
    // Non-blocking only for the open itself, so a FIFO never stalls it; cleared below.
    int flags = O_CLOEXEC | O_NONBLOCK;
    if (mode == DosFile::Mode::read)
        flags |= O_RDONLY;
    else if (path.kind == dos::EntryKind::missing)
        flags |= O_WRONLY | O_CREAT | O_EXCL;  // O_EXCL: never write through a broken link
    else
        flags |= O_WRONLY | O_TRUNC;
    const int fd = ::open(path.host_path.c_str(), flags, 0666);
    if (fd < 0)
        return -1;
    if (!is_openable(fd) || fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);  // result ignored on purpose: the open is refused either way
        return -1;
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
    if (dos_path == nullptr)
        return false;
    const auto last = mode == Mode::read ? dos::LastComponent::must_exist
                                         : dos::LastComponent::may_be_new;
    const dos::Resolution result = dos::resolve_path(dos_path, last);
    if (!result || result.path.kind == dos::EntryKind::folder)
        return false;
    m_fd = open_host(result.path, mode);
    m_position = 0;
    return m_fd >= 0;
}

long DosFile::read(void* buffer, long count)
{
    if (m_fd < 0 || count < 0 || (buffer == nullptr && count > 0))
        return -1;
    auto* bytes = static_cast<char*>(buffer);
    long done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_fd, bytes + done, static_cast<std::size_t>(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_position += done;  // what did arrive moved the file position
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    m_position += done;
    return done;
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

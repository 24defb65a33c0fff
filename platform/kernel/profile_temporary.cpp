#include "platform/kernel/profile_temporary.h"

#include "platform/kernel/errno_words.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

constexpr int name_attempts = 16;  // each draw is 64 random bits: a clash is already rare

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string file_name_of(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string random_suffix()
{
    std::uint64_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
        // Without the kernel's generator, time and process id still differ between tries.
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        value = (static_cast<std::uint64_t>(now.tv_nsec) << 20) ^ static_cast<std::uint64_t>(now.tv_sec)
            ^ (static_cast<std::uint64_t>(getpid()) << 40);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `name` in `folder` still is the file open as `fd`.
bool still_named(int folder, const char* name, int fd)
{
    struct stat by_name {}, by_fd {};
    return fstatat(folder, name, &by_name, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &by_fd) == 0
        && same_file(by_name, by_fd);
}

// Removes the entry when it is a regular file whose lock nobody holds.
void remove_if_stale(int folder, const char* name)
{
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0
        && still_named(folder, name, fd))
        unlinkat(folder, name, 0);  // may fail in a read-only folder: ignored on purpose
    close(fd);  // read-only: ignored on purpose
}

}  // namespace

TemporaryFile::~TemporaryFile()
{
    if (m_fd >= 0)
        close(m_fd);  // the file is removed below: its contents no longer matter
    if (!m_path.empty())
        unlink(m_path.c_str());  // a removal that fails leaves a stale temporary: the next
                                 // save removes it, so ignored on purpose
    if (m_lock >= 0)
        close(m_lock);  // read-only use: ignored on purpose
}

Result<void> TemporaryFile::create(const std::string& target)
{
    const std::string folder = folder_of(target);
    const std::string prefix = folder + (folder == "/" ? "." : "/.") + file_name_of(target) + ".";
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        const std::string path = prefix + random_suffix() + ".tmp";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return plain_refusal(errno, "a temporary file cannot be created in the folder");
        // A clean-up in another process may have taken the new file for a dead writer's
        // before it was locked: then the name is gone (or going), and another is drawn.
        // A file system without locks leaves the temporary unlocked: never taken for stale.
        const bool ours = flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!ours || !still_named(AT_FDCWD, path.c_str(), fd)) {
            close(fd);  // never written: ignored on purpose
            continue;
        }
        m_fd = fd;
        m_lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        m_path = path;
        return {};
    }
    return Refusal(Refusal::Kind::io, "no free name for a temporary file in the folder");
}

bool TemporaryFile::close_for_writing()
{
    const int fd = m_fd;
    m_fd = -1;
    return close(fd) == 0;
}

bool is_temporary_name(std::string_view name, std::string_view file_name)
{
    constexpr std::string_view suffix = ".tmp";
    const std::size_t prefix_size = file_name.size() + 2;  // the dots before and after
    return name.size() > prefix_size + suffix.size() && name[0] == '.'
        && name.substr(1, file_name.size()) == file_name && name[file_name.size() + 1] == '.'
        && name.substr(name.size() - suffix.size()) == suffix;
}

void remove_stale_temporaries(const std::string& target)
{
    DIR* listing = opendir(folder_of(target).c_str());
    if (listing == nullptr)
        return;
    const std::string file_name = file_name_of(target);
    while (const dirent* entry = readdir(listing))
        if (is_temporary_name(entry->d_name, file_name))
            remove_if_stale(dirfd(listing), entry->d_name);
    closedir(listing);  // read-only: ignored on purpose
}

}  // namespace profile

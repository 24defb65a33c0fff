#include "platform/kernel/profile_store.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace profile {

namespace {

IoHook g_io_hook = nullptr;

void reached(IoStep step)
{
    if (g_io_hook != nullptr)
        g_io_hook(step);
}

FileStamp stamp_from(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

bool same_time(const std::timespec& a, const std::timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads to the end, refusing to grow past the cap if the file grows while it is read.
const char* read_all(int fd, std::string& bytes)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return "read failed";
        if (got == 0)
            return nullptr;
        if (static_cast<std::int64_t>(bytes.size()) + got > max_profile_file_size)
            return "file larger than the size cap";
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string temporary_name(const std::string& path)
{
    static unsigned counter = 0;
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash + 1) + "." + path.substr(slash + 1) + "." + std::to_string(getpid())
        + "." + std::to_string(++counter) + ".tmp";
}

// Writes, syncs and closes the temporary file; the descriptor is closed whatever happens.
const char* fill_temporary(int fd, std::string_view bytes, const std::string& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)
        && ::fchmod(fd, old.st_mode & 07777) != 0) {
        ::close(fd);
        return "cannot keep the file's permissions";
    }
    reached(IoStep::temp_created);
    if (!write_all(fd, bytes)) {
        ::close(fd);
        return "cannot write the temporary file";
    }
    reached(IoStep::temp_written);
    if (::fsync(fd) != 0) {
        ::close(fd);
        return "cannot sync the temporary file";
    }
    reached(IoStep::temp_synced);
    if (::close(fd) != 0)
        return "cannot close the temporary file";
    reached(IoStep::temp_closed);
    return nullptr;
}

}  // namespace

bool FileStamp::operator==(const FileStamp& other) const
{
    if (exists != other.exists)
        return false;
    return !exists
        || (device == other.device && inode == other.inode && size == other.size
            && same_time(modified, other.modified) && same_time(changed, other.changed));
}

FileStamp stamp_of(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileStamp{};
    return stamp_from(info);
}

LoadResult load_profile_file(const std::string& path)
{
    LoadResult result;
    // Non-blocking, so a pipe planted under the name cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            result.refusal = "cannot open the file";
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        result.refusal = "cannot examine the file";
    else if (!S_ISREG(info.st_mode))
        result.refusal = "not a regular file";
    else if (info.st_size > max_profile_file_size)
        result.refusal = "file larger than the size cap";
    else
        result.refusal = read_all(fd, result.bytes);
    if (result.refusal == nullptr)
        result.stamp = stamp_from(info);
    else
        result.bytes.clear();
    ::close(fd);  // read-only: an error at close loses nothing, ignored on purpose
    return result;
}

const char* replace_profile_file(const std::string& path, std::string_view bytes)
{
    const std::string temporary = temporary_name(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return "cannot create a temporary file in the folder";
    if (const char* failure = fill_temporary(fd, bytes, path)) {
        ::unlink(temporary.c_str());
        return failure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return "cannot rename the temporary file over the file";
    }
    reached(IoStep::renamed);
    const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        // The new file is in place; a folder that cannot be synced is ignored on purpose
        // (some file systems refuse it), since the rename already happened.
        ::fsync(folder);
        ::close(folder);
    }
    reached(IoStep::folder_synced);
    return nullptr;
}

void set_io_hook(IoHook hook)
{
    g_io_hook = hook;
}

}  // namespace profile

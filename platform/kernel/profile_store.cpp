#include "platform/kernel/profile_store.h"

#include "platform/kernel/errno_words.h"
#include "platform/kernel/profile_temporary.h"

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
Refusal too_large() { return Refusal(Refusal::Kind::too_large, "the file is larger than 64 MiB"); }

Result<void> read_all(int fd, std::string& bytes)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return plain_refusal(errno, "the file cannot be read");
        if (got == 0)
            return {};
        if (static_cast<std::int64_t>(bytes.size()) + got > max_profile_file_size)
            return too_large();
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A file that cannot be written is not replaced either, although the folder would allow the
// rename: it is a failed write, as it always was. A file without any write permission bit
// counts as read-only for every user, the administrator included, as a read-only attribute
// did.
Result<void> check_writable(const std::string& target)
{
    const Refusal read_only(Refusal::Kind::permission, "the file is read-only");
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};  // missing: created; anything else was refused when it was read
    if ((info.st_mode & 0222) == 0)
        return read_only;
    if (::access(target.c_str(), W_OK) != 0)
        return errno == EACCES ? read_only : plain_refusal(errno, "the file cannot be written");
    return {};
}

// Writes, syncs and closes the temporary file, with the old file's permissions.
Result<void> fill_temporary(TemporaryFile& temporary, std::string_view bytes,
                            const std::string& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)
        && ::fchmod(temporary.fd(), old.st_mode & 07777) != 0)
        return plain_refusal(errno, "the file's permissions cannot be kept");
    reached(IoStep::temp_created);
    if (!write_all(temporary.fd(), bytes))
        return plain_refusal(errno, "the new settings cannot be written");
    reached(IoStep::temp_written);
    if (::fsync(temporary.fd()) != 0)
        return plain_refusal(errno, "the new settings cannot be written to the disk");
    reached(IoStep::temp_synced);
    if (!temporary.close_for_writing())
        return plain_refusal(errno, "the new settings cannot be written to the disk");
    reached(IoStep::temp_closed);
    return {};
}

// What an open descriptor of a settings file holds, or why it cannot be used.
Result<LoadedFile> load_open_file(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return plain_refusal(errno, "the file cannot be examined");
    if (S_ISDIR(info.st_mode))
        return Refusal(Refusal::Kind::not_a_file, "a folder has the file's name");
    if (!S_ISREG(info.st_mode))
        return Refusal(Refusal::Kind::not_a_file, "it is not a regular file");
    if (info.st_size > max_profile_file_size)
        return too_large();
    LoadedFile loaded;
    if (Result<void> read = read_all(fd, loaded.bytes); !read.ok())
        return read.refusal();
    loaded.stamp = stamp_from(info);
    return loaded;
}

// Where a write of `path` lands: the end of its chain of symbolic links, each relative link
// taken from the folder it lies in, as editors write through a link to a managed dotfile.
// A dangling link ends at its missing target, which the write creates.
Result<std::string> follow_links(const std::string& path)
{
    constexpr int most_links = 40;  // the kernel's own bound on a chain
    std::string target = path;
    for (int hop = 0; hop < most_links; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
            return plain_refusal(errno, "the file's symbolic link cannot be read");
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : folder_of(target) + "/" + link;
    }
    return Refusal(Refusal::Kind::bad_name, "the file's symbolic links go round in a loop");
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

Result<LoadedFile> load_profile_file(const std::string& path)
{
    // Non-blocking, so a pipe planted under the name cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return plain_refusal(errno, "the file cannot be opened");
        return LoadedFile{};
    }
    Result<LoadedFile> loaded = load_open_file(fd);
    ::close(fd);  // read-only: an error at close loses nothing, ignored on purpose
    return loaded;
}

Result<void> replace_profile_file(const std::string& link_or_file, std::string_view bytes)
{
    const Result<std::string> target = follow_links(link_or_file);
    if (!target.ok())
        return target.refusal();
    const std::string& path = target.value();
    if (Result<void> writable = check_writable(path); !writable.ok())
        return writable;
    remove_stale_temporaries(path);
    TemporaryFile temporary;
    if (Result<void> created = temporary.create(path); !created.ok())
        return created;
    if (Result<void> filled = fill_temporary(temporary, bytes, path); !filled.ok())
        return filled;
    if (::rename(temporary.path().c_str(), path.c_str()) != 0)
        return plain_refusal(errno, "the new file cannot take the old one's place");
    temporary.renamed();
    reached(IoStep::renamed);
    const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        // The new file is in place; a folder that cannot be synced is ignored on purpose
        // (some file systems refuse it), since the rename already happened.
        ::fsync(folder);
        ::close(folder);
    }
    reached(IoStep::folder_synced);
    return {};
}

void set_io_hook(IoHook hook)
{
    g_io_hook = hook;
}

}  // namespace profile

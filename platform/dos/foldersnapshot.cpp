#include "platform/dos/foldersnapshot.h"

#include "platform/dos/dosname.h"
#include "platform/dos/folderwatch.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

struct KeptFolder {
    FolderSnapshot snapshot;
    dev_t device = 0;
    ino_t inode = 0;
    std::unique_ptr<FolderWatch> watch;  // null: the snapshot is not to be used again
};

KeptFolder g_kept;
std::size_t g_reads = 0;

class OpenFolder {
public:
    explicit OpenFolder(const std::string& path)
        : m_fd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~OpenFolder()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

void describe(SnapshotEntry& entry, const struct stat& info)
{
    entry.kind = kind_of_mode(info.st_mode);
    entry.mode = info.st_mode;
    entry.owner = info.st_uid;
    entry.group = info.st_gid;
    entry.size = info.st_size;
    entry.modified = info.st_mtime;
}

// The entry's target, links followed; false, and the entry missing, when there is none.
bool look_at_target(int folder_fd, SnapshotEntry& entry, struct stat& info)
{
    if (fstatat(folder_fd, entry.name.c_str(), &info, 0) != 0) {
        entry.kind = EntryKind::missing;
        return false;
    }
    describe(entry, info);
    return true;
}

// The entry's target, and whether it can change with nothing reported on this folder: a
// link's target lives elsewhere, a subfolder's time follows its own contents, a file with
// another name can be changed through that name, and a broken link may come alive.
void look_at(int folder_fd, SnapshotEntry& entry, unsigned char type)
{
    struct stat info {};
    bool link = type == DT_LNK;
    // A folder that records no kinds: see first whether the name is a link.
    if (type == DT_UNKNOWN)
        link = fstatat(folder_fd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || S_ISLNK(info.st_mode);
    entry.recheck = !look_at_target(folder_fd, entry, info) || link
        || entry.kind == EntryKind::folder || (entry.kind == EntryKind::file && info.st_nlink > 1);
}

// Reads every entry of the open folder; false when the folder could not be read to its end.
bool read_entries(int folder_fd, std::vector<SnapshotEntry>& entries)
{
    const int listing_fd = dup(folder_fd);
    DIR* folder = listing_fd >= 0 ? fdopendir(listing_fd) : nullptr;
    if (folder == nullptr) {
        if (listing_fd >= 0)
            close(listing_fd);
        return false;
    }
    std::vector<unsigned char> types;
    errno = 0;
    while (const dirent* found = readdir(folder)) {
        const std::string_view name = found->d_name;
        if (name == "." || name == "..")
            continue;
        entries.emplace_back().name = name;
        types.push_back(found->d_type);
    }
    const bool complete = errno == 0;
    closedir(folder);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].carriable = is_carriable_name(entries[i].name);
        look_at(folder_fd, entries[i], types[i]);
    }
    // std::string orders by unsigned byte value (char_traits<char>::lt), as DOS listings do here
    std::sort(entries.begin(), entries.end(),
              [](const SnapshotEntry& a, const SnapshotEntry& b) { return a.name < b.name; });
    return complete;
}

bool same_folder(const struct stat& info, const KeptFolder& kept)
{
    return info.st_dev == kept.device && info.st_ino == kept.inode;
}

// The kept snapshot brought up to date, when it can still stand for `folder`.
bool reuse_kept(const std::string& host_folder, const OpenFolder& folder)
{
    struct stat info {};
    if (!g_kept.watch || g_kept.snapshot.host_folder != host_folder || !g_kept.watch->quiet()
        || fstat(folder.fd(), &info) != 0 || !same_folder(info, g_kept))
        return false;
    for (SnapshotEntry& entry : g_kept.snapshot.entries) {
        if (entry.recheck)
            look_at_target(folder.fd(), entry, info);
    }
    return true;
}

}  // namespace

const FolderSnapshot& snapshot_folder(const std::string& host_folder)
{
    const OpenFolder folder(host_folder);
    if (folder.fd() >= 0 && reuse_kept(host_folder, folder))
        return g_kept.snapshot;
    forget_folder_snapshots();  // the old watch ends before a new one on the same folder begins
    g_kept.snapshot.host_folder = host_folder;
    struct stat info {};
    if (folder.fd() < 0 || fstat(folder.fd(), &info) != 0)
        return g_kept.snapshot;
    ++g_reads;
    auto watch = std::make_unique<FolderWatch>(folder.fd());
    g_kept.snapshot.readable = true;
    const bool complete = read_entries(folder.fd(), g_kept.snapshot.entries);
    if (complete && watch->active()) {
        g_kept.device = info.st_dev;
        g_kept.inode = info.st_ino;
        g_kept.watch = std::move(watch);
    }
    return g_kept.snapshot;
}

void forget_folder_snapshots()
{
    g_kept.watch.reset();
    g_kept.snapshot = FolderSnapshot{};
}

std::size_t folder_reads()
{
    return g_reads;
}

}  // namespace dos

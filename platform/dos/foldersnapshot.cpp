#include "platform/dos/foldersnapshot.h"

#include "platform/dos/dosname.h"
#include "platform/dos/folderwatch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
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
    // The entries by name in ASCII lower case, then in byte order: made at the first lookup
    // that needs another letter case.
    std::vector<std::pair<std::string, std::size_t>> folded;
    std::uint64_t checked_in_batch = 0;  // the batch that saw the path still name this folder
    std::chrono::steady_clock::time_point quiet_at{};  // when the watch was last seen quiet
};

// Within a batch the watch is asked again once this much has passed: a change is seen by every
// lookup begun this long after it, at the cost of one look at the watch per interval.
constexpr std::chrono::milliseconds quiet_interval{1};

KeptFolder g_kept;
std::size_t g_reads = 0;
int g_batch_depth = 0;
std::uint64_t g_batch = 0;  // counts the outermost batches begun
uid_t g_batch_user = 0;     // the effective user, taken when the outermost batch began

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
// A file on another device than its folder is mounted there: its changes are not reported
// to the folder's watch either.
void look_at(int folder_fd, dev_t folder_device, SnapshotEntry& entry, unsigned char type)
{
    struct stat info {};
    bool link = type == DT_LNK;
    // A folder that records no kinds: see first whether the name is a link.
    if (type == DT_UNKNOWN)
        link = fstatat(folder_fd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || S_ISLNK(info.st_mode);
    entry.recheck = !look_at_target(folder_fd, entry, info) || link
        || entry.kind == EntryKind::folder || info.st_dev != folder_device
        || (entry.kind == EntryKind::file && info.st_nlink > 1);
}

// Reads every entry of the open folder; false when the folder could not be read to its end.
bool read_entries(int folder_fd, dev_t folder_device, std::vector<SnapshotEntry>& entries)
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
        look_at(folder_fd, folder_device, entries[i], types[i]);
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

std::string folded(std::string_view name)
{
    std::string text(name);
    for (char& c : text)
        c = ascii_upper(c);
    return text;
}

bool watch_still_quiet()
{
    const auto now = std::chrono::steady_clock::now();
    if (LookupBatch::active() && g_kept.checked_in_batch == g_batch && now - g_kept.quiet_at < quiet_interval)
        return true;
    if (!g_kept.watch->quiet())
        return false;
    g_kept.quiet_at = now;
    return true;
}

// Whether `host_folder` still names the kept folder: asked of the host once per batch.
bool still_the_kept_folder(const std::string& host_folder)
{
    if (LookupBatch::active() && g_kept.checked_in_batch == g_batch)
        return true;
    struct stat info {};
    if (stat(host_folder.c_str(), &info) != 0 || !same_folder(info, g_kept))
        return false;
    if (LookupBatch::active())
        g_kept.checked_in_batch = g_batch;
    return true;
}

// The first entry in byte order whose name is `name` in another letter case; as kept_entry.
std::optional<const SnapshotEntry*> case_variant(std::string_view name)
{
    const std::vector<SnapshotEntry>& entries = g_kept.snapshot.entries;
    auto& index = g_kept.folded;
    if (index.empty() && !entries.empty()) {
        index.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.emplace_back(folded(entries[i].name), i);
        std::sort(index.begin(), index.end());
    }
    const std::string key = folded(name);
    auto at = std::lower_bound(index.begin(), index.end(), std::pair<std::string, std::size_t>(key, 0));
    for (; at != index.end() && at->first == key; ++at) {
        const SnapshotEntry& entry = entries[at->second];
        if (entry.recheck)
            return std::nullopt;  // the host decides whether it is there now
        if (entry.kind != EntryKind::missing)
            return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<const SnapshotEntry*> kept_entry(const std::string& host_folder, std::string_view name)
{
    if (!g_kept.watch || g_kept.snapshot.host_folder != host_folder || !watch_still_quiet()
        || !still_the_kept_folder(host_folder))
        return std::nullopt;
    const std::vector<SnapshotEntry>& entries = g_kept.snapshot.entries;
    const auto at = std::lower_bound(entries.begin(), entries.end(), name,
                                     [](const SnapshotEntry& entry, std::string_view key) { return entry.name < key; });
    if (at != entries.end() && at->name == name && !at->recheck)
        return &*at;
    if (at != entries.end() && at->name == name)
        return std::nullopt;
    return case_variant(name);
}

bool keep_folder_for_lookups(const std::string& host_folder)
{
    if (g_kept.watch && g_kept.snapshot.host_folder == host_folder && g_kept.watch->quiet())
        return false;
    {
        const OpenFolder folder(host_folder);
        if (folder.fd() < 0 || !FolderWatch::can_watch(folder.fd()))
            return false;
    }
    snapshot_folder(host_folder);
    return true;
}

LookupBatch::LookupBatch()
{
    if (g_batch_depth++ == 0) {
        ++g_batch;
        g_batch_user = geteuid();
    }
}

LookupBatch::~LookupBatch() { --g_batch_depth; }

bool LookupBatch::active() { return g_batch_depth > 0; }

std::uint64_t LookupBatch::number() { return active() ? g_batch : 0; }

uid_t LookupBatch::user() { return active() ? g_batch_user : geteuid(); }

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
    const bool complete = read_entries(folder.fd(), info.st_dev, g_kept.snapshot.entries);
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
    g_kept.folded.clear();
    g_kept.checked_in_batch = 0;
}

std::size_t folder_reads()
{
    return g_reads;
}

}  // namespace dos

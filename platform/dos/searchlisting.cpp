#include "platform/dos/searchlisting.h"

#include "platform/dos/dosname.h"
#include "platform/dos/dostime.h"
#include "platform/dos/foldersnapshot.h"
#include "platform/dos/wildcard.h"

#include <algorithm>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

// Who this process is, taken once per listing: whether it may write a file follows from the
// file's owner, group and mode, without asking the system once per entry of a large folder.
class WriteAccess {
public:
    explicit WriteAccess(const std::string& host_folder)
        : m_uid(geteuid()), m_groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)))
    {
        struct statvfs volume {};
        m_read_only_volume = statvfs(host_folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY);
        m_groups.resize(static_cast<std::size_t>(
            std::max(getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
        m_groups.push_back(getegid());
    }

    // Checked both ways: a privileged process may write anything, yet a file nobody may
    // write is still read-only to DOS eyes.
    bool is_read_only(const SnapshotEntry& entry) const
    {
        constexpr mode_t any_write = S_IWUSR | S_IWGRP | S_IWOTH;
        if ((entry.mode & any_write) == 0 || m_read_only_volume)
            return true;
        if (m_uid == 0)
            return false;
        if (entry.owner == m_uid)
            return (entry.mode & S_IWUSR) == 0;
        if (std::find(m_groups.begin(), m_groups.end(), entry.group) != m_groups.end())
            return (entry.mode & S_IWGRP) == 0;
        return (entry.mode & S_IWOTH) == 0;
    }

private:
    uid_t m_uid;
    std::vector<gid_t> m_groups;
    bool m_read_only_volume = false;
};

BYTE attributes_of(const SnapshotEntry& entry, const WriteAccess& access)
{
    BYTE attrib = 0;
    if (entry.kind == EntryKind::folder)
        attrib |= FA_DIREC;
    else if (entry.kind == EntryKind::other)
        attrib |= FA_SYSTEM;
    else if (access.is_read_only(entry))
        attrib |= FA_RDONLY | FA_ARCH;
    else
        attrib |= FA_ARCH;
    if (entry.name.front() == '.')
        attrib |= FA_HIDDEN;
    return attrib;
}

// Folders, hidden and system entries come only when asked for; the rest always.
bool admitted(BYTE attrib, int mask)
{
    constexpr int on_request = FA_DIREC | FA_HIDDEN | FA_SYSTEM;
    return (attrib & on_request & ~mask) == 0;
}

// Pictures of one folder mostly share a few modification times: each is converted once.
class StampCache {
public:
    DosStamp stamp_of(time_t modified)
    {
        if (!m_valid || modified != m_modified) {
            std::tm local{};
            m_stamp = localtime_r(&modified, &local) != nullptr ? pack_dos_stamp(local) : DosStamp{};
            m_modified = modified;
            m_valid = true;
        }
        return m_stamp;
    }

private:
    bool m_valid = false;
    time_t m_modified = 0;
    DosStamp m_stamp{};
};

FoundEntry make_entry(const SnapshotEntry& entry, BYTE attrib, StampCache& stamps)
{
    FoundEntry found;
    found.name = entry.name;
    found.attrib = attrib;
    found.size = (attrib & FA_DIREC) ? 0 : static_cast<long>(entry.size);
    const DosStamp stamp = stamps.stamp_of(entry.modified);
    found.time = stamp.time;
    found.date = stamp.date;
    return found;
}

}  // namespace

std::vector<FoundEntry> list_matches(const ResolvedPath& folder, std::string_view pattern,
                                     int attrib)
{
    std::vector<FoundEntry> matches;
    // "C:\" joins names directly, any other folder with one more backslash
    const std::size_t dos_prefix = folder.dos_path.size() + (folder.components.empty() ? 0 : 1);
    const FolderSnapshot& snapshot = snapshot_folder(folder.host_path);
    if (!snapshot.readable)
        return matches;
    const WriteAccess access(folder.host_path);
    StampCache stamps;
    for (const SnapshotEntry& entry : snapshot.entries) {
        if (!entry.carriable || dos_prefix + entry.name.size() > max_dos_path)
            continue;
        if (entry.kind == EntryKind::missing || !matches_wildcard(pattern, entry.name))
            continue;  // a broken link, or gone since the listing
        const BYTE found = attributes_of(entry, access);
        if (admitted(found, attrib))
            matches.push_back(make_entry(entry, found, stamps));
    }
    return matches;
}

}  // namespace dos

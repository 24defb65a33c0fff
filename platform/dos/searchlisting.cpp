#include "platform/dos/searchlisting.h"

#include "platform/dos/dosname.h"
#include "platform/dos/dostime.h"
#include "platform/dos/wildcard.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace dos {
namespace {

// Who this process is, taken once per listing: whether it may write a file follows from the
// file's owner, group and mode, without asking the system once per entry of a large folder.
class WriteAccess {
public:
    explicit WriteAccess(int folder_fd)
        : m_uid(geteuid()), m_groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)))
    {
        struct statvfs volume {};
        m_read_only_volume = fstatvfs(folder_fd, &volume) == 0 && (volume.f_flag & ST_RDONLY);
        m_groups.resize(static_cast<std::size_t>(
            std::max(getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
        m_groups.push_back(getegid());
    }

    // Checked both ways: a privileged process may write anything, yet a file nobody may
    // write is still read-only to DOS eyes.
    bool is_read_only(const struct stat& info) const
    {
        constexpr mode_t any_write = S_IWUSR | S_IWGRP | S_IWOTH;
        if ((info.st_mode & any_write) == 0 || m_read_only_volume)
            return true;
        if (m_uid == 0)
            return false;
        if (info.st_uid == m_uid)
            return (info.st_mode & S_IWUSR) == 0;
        if (std::find(m_groups.begin(), m_groups.end(), info.st_gid) != m_groups.end())
            return (info.st_mode & S_IWGRP) == 0;
        return (info.st_mode & S_IWOTH) == 0;
    }

private:
    uid_t m_uid;
    std::vector<gid_t> m_groups;
    bool m_read_only_volume = false;
};

BYTE attributes_of(const std::string& name, const HostEntry& entry, const WriteAccess& access)
{
    BYTE attrib = 0;
    if (entry.kind == EntryKind::folder)
        attrib |= FA_DIREC;
    else if (entry.kind == EntryKind::other)
        attrib |= FA_SYSTEM;
    else if (access.is_read_only(entry.info))
        attrib |= FA_RDONLY | FA_ARCH;
    else
        attrib |= FA_ARCH;
    if (name.front() == '.')
        attrib |= FA_HIDDEN;
    return attrib;
}

// Folders, hidden and system entries come only when asked for; the rest always.
bool admitted(BYTE attrib, int mask)
{
    constexpr int on_request = FA_DIREC | FA_HIDDEN | FA_SYSTEM;
    return (attrib & on_request & ~mask) == 0;
}

FoundEntry make_entry(const std::string& name, BYTE attrib, const struct stat& info)
{
    FoundEntry found;
    found.name = name;
    found.attrib = attrib;
    found.size = (attrib & FA_DIREC) ? 0 : static_cast<long>(info.st_size);
    std::tm local{};
    if (localtime_r(&info.st_mtime, &local) != nullptr) {
        const DosStamp stamp = pack_dos_stamp(local);
        found.time = stamp.time;
        found.date = stamp.date;
    }
    return found;
}

}  // namespace

std::vector<FoundEntry> list_matches(const ResolvedPath& folder, std::string_view pattern,
                                     int attrib)
{
    std::vector<FoundEntry> matches;
    // "C:\" joins names directly, any other folder with one more backslash
    const std::size_t dos_prefix = folder.dos_path.size() + (folder.components.empty() ? 0 : 1);
    const int folder_fd = open(folder.host_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return matches;
    const WriteAccess access(folder_fd);
    for (const std::string& name : list_folder(folder.host_path)) {
        if (!is_carriable_name(name) || dos_prefix + name.size() > max_dos_path)
            continue;
        if (!matches_wildcard(pattern, name))
            continue;
        const HostEntry entry = inspect_entry_at(folder_fd, name);
        if (entry.kind == EntryKind::missing)
            continue;  // a broken link, or gone since the listing
        const BYTE found = attributes_of(name, entry, access);
        if (admitted(found, attrib))
            matches.push_back(make_entry(name, found, entry.info));
    }
    close(folder_fd);
    return matches;
}

}  // namespace dos

#include "platform/dos/searchlisting.h"

#include "platform/dos/dosname.h"
#include "platform/dos/dostime.h"
#include "platform/dos/wildcard.h"

#include <unistd.h>

namespace dos {
namespace {

bool is_read_only(const std::string& host_path, const struct stat& info)
{
    // Checked both ways: a privileged process may write anything, yet a file nobody may
    // write is still read-only to DOS eyes.
    constexpr mode_t any_write = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & any_write) == 0 || access(host_path.c_str(), W_OK) != 0;
}

BYTE attributes_of(const std::string& name, const std::string& host_path, const HostEntry& entry)
{
    BYTE attrib = 0;
    if (entry.kind == EntryKind::folder)
        attrib |= FA_DIREC;
    else if (entry.kind == EntryKind::other)
        attrib |= FA_SYSTEM;
    else if (is_read_only(host_path, entry.info))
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
    const std::string host_prefix =
        folder.host_path.back() == '/' ? folder.host_path : folder.host_path + "/";
    for (const std::string& name : list_folder(folder.host_path)) {
        if (!is_carriable_name(name) || dos_prefix + name.size() > max_dos_path)
            continue;
        if (!matches_wildcard(pattern, name))
            continue;
        const std::string host_path = host_prefix + name;
        const HostEntry entry = inspect_entry(host_path);
        if (entry.kind == EntryKind::missing)
            continue;  // a broken link, or gone since the listing
        const BYTE found = attributes_of(name, host_path, entry);
        if (admitted(found, attrib))
            matches.push_back(make_entry(name, found, entry.info));
    }
    return matches;
}

}  // namespace dos

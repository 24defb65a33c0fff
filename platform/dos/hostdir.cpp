/*
 * Wraps stat and directory reading so that failure comes back as an ordinary value, a missing
 * entry or an empty list, with no error code.
 */
#include "platform/dos/hostdir.h"

#include <algorithm>
#include <dirent.h>

namespace dos {

EntryKind kind_of_mode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::file;
    if (S_ISDIR(mode))
        return EntryKind::folder;
    return EntryKind::other;
}

HostEntry inspect_entry(const std::string& host_path)
{
    HostEntry entry;
    // Any failure, denied access included, gives a fresh entry: missing, with info all zero.
    if (stat(host_path.c_str(), &entry.info) != 0)
        return {};
    entry.kind = kind_of_mode(entry.info.st_mode);
    return entry;
}

std::vector<std::string> list_folder(const std::string& host_folder)
{
    std::vector<std::string> names;
    DIR* folder = opendir(host_folder.c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = readdir(folder)) {
        // Copied at once, since the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(folder);
    // std::string orders by unsigned byte value (char_traits<char>::lt), as DOS listings do here
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace dos

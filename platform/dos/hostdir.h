// Host folders as the DOS layer sees them: listings in byte order, entries with links followed.
// Provides: EntryKind, HostEntry, inspect_entry, list_folder.
// Not provided: watching folders for change; the listing is taken when asked.
#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

namespace dos {

enum class EntryKind { missing, file, folder, other };

struct HostEntry {
    EntryKind kind = EntryKind::missing;  // missing also for a broken symbolic link
    struct stat info {};                   // of the link's target
};

// stat() of `host_path`, symbolic links followed.
HostEntry inspect_entry(const std::string& host_path);

// The names in `host_folder` (without "." and ".."), sorted by unsigned byte value.
// Empty when the folder cannot be read.
std::vector<std::string> list_folder(const std::string& host_folder);

}  // namespace dos

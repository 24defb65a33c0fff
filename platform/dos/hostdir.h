// Host folders as the DOS layer sees them: listings in byte order, entries with links followed.
// Provides: EntryKind, kind_of_mode, HostEntry, inspect_entry, list_folder.
// Not provided: the entries of a folder with their details (foldersnapshot.h).
#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

namespace dos {

enum class EntryKind { missing, file, folder, other };

// file, folder, or other (pipes, sockets, devices) for a stat() mode.
EntryKind kind_of_mode(mode_t mode);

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

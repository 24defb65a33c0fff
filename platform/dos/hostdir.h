// Host folders as the DOS layer sees them: listings in byte order, entries with links followed.
// Provides: EntryKind, HostEntry, FolderEntry, inspect_entry, inspect_entry_at, list_folder,
//   list_folder_entries, kind_at.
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

// stat() of `name` in the open folder `folder_fd`, symbolic links followed: no walk of the
// whole path for every entry of a large folder.
HostEntry inspect_entry_at(int folder_fd, const std::string& name);

// The names in `host_folder` (without "." and ".."), sorted by unsigned byte value.
// Empty when the folder cannot be read.
std::vector<std::string> list_folder(const std::string& host_folder);

// The entries of `host_folder` in the order the folder gives them (not sorted: a caller that
// keeps few of many sorts only those), with the kind the folder itself records for each
// name (DT_REG, DT_DIR, ...; DT_UNKNOWN where the file system records none).
struct FolderEntry {
    std::string name;
    unsigned char type;
};
std::vector<FolderEntry> list_folder_entries(const std::string& host_folder);

// The kind of an entry of the open folder `folder_fd`: from the folder's own record where it
// tells, from the entry itself (links followed) where it does not.
EntryKind kind_at(int folder_fd, const FolderEntry& entry);

}  // namespace dos

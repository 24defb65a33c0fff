// What one host folder holds, with what the system tells of each entry: the ground of every
// directory search and directory list.
// Provides: SnapshotEntry, FolderSnapshot, snapshot_folder, kept_entry,
//   keep_folder_for_lookups, LookupBatch,
//   forget_folder_snapshots, folder_reads.
// Not provided: more than one folder kept at a time.
//
// The last folder read is kept while a watch on it (folderwatch.h) reports no change and its
// path still names the same folder. Entries that can change without a report to that watch
// (links, subfolders, files with more than one name, broken links) are looked at again each
// time. So a folder of many pictures, listed for the bitmaps, the directory list and again at
// every refresh, costs one look at each entry instead of one per listing, and every listing
// still shows the folder as it is.
#pragma once

#include "platform/dos/hostdir.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace dos {

struct SnapshotEntry {
    std::string name;
    EntryKind kind = EntryKind::missing;  // links followed; missing: broken, or gone since
    bool carriable = false;               // is_carriable_name(name), worked out once
    bool recheck = false;                 // can change with nothing reported on the folder
    mode_t mode = 0;                      // of the link's target, like the rest
    uid_t owner = 0;
    gid_t group = 0;
    off_t size = 0;
    time_t modified = 0;
};

struct FolderSnapshot {
    std::string host_folder;
    bool readable = false;               // false: the folder could not be opened
    std::vector<SnapshotEntry> entries;  // without "." and "..", in byte order of the names
};

// `host_folder` as it is now. The reference is good until the next call.
const FolderSnapshot& snapshot_folder(const std::string& host_folder);

// What the kept folder says of the entry `name` names in `host_folder` (the exact name, else
// the first in byte order equal to it ignoring ASCII case, broken links passed over), without
// looking at the host: nullopt when it cannot say (no kept folder there, a change reported, the
// path now names another folder, or an entry that must be looked at again is involved); a null
// entry when no entry matches; else the entry, current in every detail.
std::optional<const SnapshotEntry*> kept_entry(const std::string& host_folder, std::string_view name);

// Reads `host_folder` and keeps it, so that kept_entry answers for it: for a batch that looks up
// names missing from one large folder, which then reads the folder once instead of once per
// name. False, with nothing read, when the folder is kept already and nothing was reported,
// or when its file system reports no changes to a watch (a read could not be kept).
bool keep_folder_for_lookups(const std::string& host_folder);

// While one lives, a folder path is taken to name the same folder as when it was first looked
// up in it: the kept folder's identity is checked once, not at every name, and dospath.h
// resolves each folder of a path once. For a run of lookups in one go (the show dropping a
// long run of names). Changes inside the folder are still seen, by every lookup begun a
// millisecond or more after them.
class LookupBatch {
public:
    LookupBatch();
    ~LookupBatch();
    LookupBatch(const LookupBatch&) = delete;
    LookupBatch& operator=(const LookupBatch&) = delete;

    static bool active();
    static std::uint64_t number();  // of the outermost batch alive; 0 outside one
    static uid_t user();            // the effective user: taken once per batch
};

// Drops the kept folder, so the next listing reads the host as a program's first one does.
void forget_folder_snapshots();

// How many times a folder's entries have been read from the host so far.
std::size_t folder_reads();

}  // namespace dos

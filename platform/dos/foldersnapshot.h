// What one host folder holds, with what the system tells of each entry: the ground of every
// directory search and directory list.
// Provides: SnapshotEntry, FolderSnapshot, snapshot_folder, forget_folder_snapshots,
//   folder_reads.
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
#include <ctime>
#include <string>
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

// Drops the kept folder, so the next listing reads the host as a program's first one does.
void forget_folder_snapshots();

// How many times a folder's entries have been read from the host so far.
std::size_t folder_reads();

}  // namespace dos

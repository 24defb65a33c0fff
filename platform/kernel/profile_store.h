// Profile files on disk: reading one whole, noticing a change, replacing one atomically.
// Provides: FileStamp, stamp_of, load_profile_file, replace_profile_file, the I/O step hook.
// Not provided: parsing (profile_document.h), caching (profile_cache.h), locking.
#pragma once

#include "platform/refusal.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace profile {

// Larger files are refused rather than read: reads give the default, writes fail untouched.
inline constexpr std::int64_t max_profile_file_size = 64 * 1024 * 1024;

// What tells a changed file from the one read: identity, size and change times.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::timespec modified{};
    std::timespec changed{};
    bool operator==(const FileStamp& other) const;
};

FileStamp stamp_of(const std::string& path);  // follows a symbolic link; no entry: !exists

struct LoadedFile {
    std::string bytes;
    FileStamp stamp;  // of the bytes read
};

// A missing file loads as no bytes. Anything but a readable regular file within the size
// cap (a folder, a pipe, a device, a file without read permission) is refused, in plain words.
Result<LoadedFile> load_profile_file(const std::string& path);

// Replaces `path` with `bytes` so that the folder holds the old file or the new, never a part.
// A symbolic link is written through: the end of its chain is replaced, in its own folder, and
// the link stays. The replacement:
// a temporary file beside it (profile_temporary.h) is written, synced, given the old file's
// permissions and renamed over it, then the folder is synced; temporaries that killed writers
// left beside it go first. A file that cannot be written (no write permission bit at all, or
// none for this user) is not replaced. The folder must exist. Done, or why not, in plain
// words ("the disk is full").
Result<void> replace_profile_file(const std::string& link_or_file, std::string_view bytes);

// Each step of a replacement, in order, reported to a hook once it is done.
enum class IoStep { temp_created, temp_written, temp_synced, temp_closed, renamed, folder_synced };
inline constexpr int io_step_count = 6;
using IoHook = void (*)(IoStep);
void set_io_hook(IoHook hook);  // null removes it; for tests that interrupt a replacement

}  // namespace profile

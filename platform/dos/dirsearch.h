// The run time's directory search.
// Provides: the FA_ attribute bits, ffblk, findfirst, findnext, findclose.
// Not provided: volume labels (FA_LABEL in a mask adds nothing); archive bits kept by backups
//   (every regular file carries FA_ARCH).
//
// findfirst takes the whole listing at once: every entry of the folder that the last
// component of `spec` matches (wildcards as in wildcard.h), in byte order of the names,
// kept in the block itself. findnext hands out the next one and frees the listing when it
// reports the end; findclose frees it early, and so does the block's destructor, so an
// abandoned search leaks nothing. A block may be copied; the copy carries on independently.
//
// Which entries come:
// - ordinary files always; FA_RDONLY set when the file cannot be written (no write
//   permission for anyone, or none for this process), FA_ARCH always;
// - folders only when `attrib` holds FA_DIREC; "." and ".." never (the caller knows where
//   the parent is);
// - hidden entries (names beginning with ".") only with FA_HIDDEN;
// - system entries (neither file nor folder: pipes, sockets, devices) only with FA_SYSTEM;
// - never: broken symbolic links (others are followed), and names that no DOS path can
//   carry (a `\` or a control character in them, or a DOS path that would pass 259
//   characters).
#pragma once

#include "platform/wintypes.h"

#include <string>
#include <vector>

namespace dos {

constexpr int FA_RDONLY = 0x01;
constexpr int FA_HIDDEN = 0x02;
constexpr int FA_SYSTEM = 0x04;
constexpr int FA_LABEL = 0x08;
constexpr int FA_DIREC = 0x10;
constexpr int FA_ARCH = 0x20;

struct FoundEntry {
    std::string name;
    BYTE attrib = 0;
    WORD time = 0;
    WORD date = 0;
    long size = 0;
};

struct ffblk {
    BYTE ff_attrib = 0;
    WORD ff_ftime = 0;
    WORD ff_fdate = 0;
    long ff_fsize = 0;
    char ff_name[260] = {};  // whole names, up to 259 characters

    // The search in progress: the entries still to come, from ff_next on.
    std::vector<FoundEntry> ff_listing;
    std::size_t ff_next = 0;
};

// 0 and the first entry in `block`, or -1 (errno ENOENT) when nothing matches or `spec`
// names no folder. Any search the block held before is dropped.
int findfirst(const char* spec, ffblk* block, int attrib);
// 0 and the next entry, or -1 (errno ENOENT) at the end, which also frees the listing.
int findnext(ffblk* block);
// Frees the listing of a search abandoned part-way. Calling it at any time is harmless.
void findclose(ffblk* block);

}  // namespace dos

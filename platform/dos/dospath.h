// DOS paths resolved to host paths through the drive map and the current directories.
// Provides: LastComponent, ResolvedPath, resolve_path, host_path_for,
//   SearchSpec, split_search_spec.
// Not provided: wildcards inside folder names, UNC names, device names such as NUL or CON.
//
// A path is an optional drive letter and colon, then components split at `\` or `/`;
// without a leading separator it starts at that drive's current directory. Empty
// components (two separators in a row) are skipped. Each component names the entry of
// exactly that name, else the first entry in byte order whose name equals it ignoring
// ASCII letter case; broken symbolic links are passed over. `.` stays, `..` goes up and
// stops at the drive's root. Paths over 259 characters, or whose resolved DOS form would be,
// and components holding control characters are refused.
#pragma once

#include "platform/dos/drivestate.h"
#include "platform/dos/hostdir.h"
#include "platform/refusal.h"

#include <string>
#include <string_view>

namespace dos {

enum class LastComponent {
    must_exist,  // every component names an existing entry
    may_be_new,  // the last one may name nothing yet: it is then taken as written
};

struct ResolvedPath {
    int drive = -1;         // 0 = A
    Components components;  // host names from the drive's root
    std::string host_path;  // the drive's root folder joined with the components
    std::string dos_path;   // "C:\WINDOWS\FOREST.BMP": upper-case letter, the host's case
    EntryKind kind = EntryKind::missing;  // missing when the last component is new
};

// The path resolved, or why it names nothing.
Result<ResolvedPath> resolve_path(std::string_view dos_path,
                                  LastComponent last = LastComponent::must_exist);

// The host path for `dos_path`, or empty when it names nothing (see resolve_path).
std::string host_path_for(std::string_view dos_path, LastComponent last = LastComponent::must_exist);

// A search specification split before its last component: "C:\WINDOWS\*.BMP" gives the
// folder "C:\WINDOWS\" and the pattern "*.BMP"; "C:*.BMP" gives "C:" and "*.BMP"; "*.BMP"
// gives "" (the current directory) and "*.BMP".
struct SearchSpec {
    std::string_view folder;
    std::string_view pattern;
};
SearchSpec split_search_spec(std::string_view spec);

}  // namespace dos

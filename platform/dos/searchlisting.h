// The entries one directory search returns, taken from its host folder in one go.
// Provides: list_matches.
// Not provided: the search block's bookkeeping (dirsearch.h).
#pragma once

#include "platform/dos/dirsearch.h"
#include "platform/dos/dospath.h"

#include <string_view>
#include <vector>

namespace dos {

// The entries of `folder` that `pattern` matches and `attrib` admits, in byte order of
// their names, with the rules stated in dirsearch.h.
std::vector<FoundEntry> list_matches(const ResolvedPath& folder, std::string_view pattern,
                                     int attrib);

}  // namespace dos

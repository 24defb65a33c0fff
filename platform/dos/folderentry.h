// Whether a folder can be made current and its entries read, and why not in the user's words.
// Provides: folder_to_enter.
// Not provided: making it current (curdir.h, drivestate.h); checks of single entries.
//
// A folder can be entered when its DOS path resolves (at most 259 characters), it is a
// folder, this process may read it and open what it holds, and it is none of the folders
// that lead to it: a symbolic link back to one of them would let a path grow, folder by
// folder, until no name in it can be held.
#pragma once

#include "platform/dos/dospath.h"
#include "platform/refusal.h"

#include <string_view>

namespace dos {

// The folder `dos_path` names, resolved; or the reason it cannot be entered, a phrase such
// as "you are not allowed to read it", to follow the folder's name in a message.
Result<ResolvedPath> folder_to_enter(std::string_view dos_path);

}  // namespace dos

// Where a profile file name leads: a bare name resolves in the Windows directory.
// Provides: resolve_profile_name.
// Not provided: names with a drive or folder part (refused), WIN.INI's special meaning.
#pragma once

#include "platform/refusal.h"

#include <string>

namespace profile {

// The absolute path in the Windows directory. Refuses a null or empty name, ".", "..", a name holding '/', '\' or ':' (a folder or drive
// part) or a control character, and any name when there is no Windows directory, so nothing
// is ever read or written outside the settings folder.
// The result stays valid until the next call.
const Result<std::string>& resolve_profile_name(const char* name);

}  // namespace profile

// What a dialog directory list shows, read from the DOS layer: no windows involved.
// Provides: enter_spec_directory, current_directory_rows, current_directory_text.
// Not provided: the list box and static (dlgdir.h fills them).
#pragma once

#include "platform/user/dlgdirentry.h"
#include "platform/wintypes.h"

#include <string>
#include <vector>

// Makes the pattern's drive and directory current, both or neither; true when the pattern names
// neither, or both exist. The directory part resolves like any DOS path (relative to that
// drive's current directory unless it starts with a separator).
bool enter_spec_directory(const DirSpec& spec);

// Rows for the current directory: subfolders (DDL_DIRECTORY) in byte order, then the parent
// unless at a root (DDL_DIRECTORY), then each mapped drive (DDL_DRIVES). Hidden folders
// (a name beginning with a full stop) and names no DOS path can carry are left out.
std::vector<DirListEntry> current_directory_rows(UINT attributes);

// "C:\windows": the current drive's letter, a colon, a backslash and its directory.
std::string current_directory_text();

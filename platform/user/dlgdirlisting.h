// What a dialog directory list shows, read from the DOS layer: no windows involved.
// Provides: FolderRefusal, enter_spec_directory, current_directory_rows, current_directory_text.
// Not provided: the list box and static (dlgdir.h fills them).
#pragma once

#include "platform/refusal.h"
#include "platform/user/dlgdirentry.h"
#include "platform/wintypes.h"

#include <optional>
#include <string>
#include <vector>

// A folder a directory list did not enter: its DOS name, as far as it can be told, and why.
struct FolderRefusal {
    std::string folder;
    Refusal why;
};

// Makes the pattern's drive and directory current, both or neither; nothing to do when the
// pattern names neither. The directory part resolves like any DOS path (relative to that
// drive's current directory unless it starts with a separator). Refused, with nothing changed,
// when dos::folder_to_enter refuses the folder, or when the pattern's name part would not fit
// after it within 259 characters: no name found there could then be held whole.
std::optional<FolderRefusal> enter_spec_directory(const DirSpec& spec);

// Rows for the current directory: subfolders (DDL_DIRECTORY) in byte order, then the parent
// unless at a root (DDL_DIRECTORY), then each mapped drive (DDL_DRIVES). Hidden folders
// (a name beginning with a full stop) and names no DOS path can carry are left out.
std::vector<DirListEntry> current_directory_rows(UINT attributes);

// "C:\windows": the current drive's letter, a colon, a backslash and its directory.
std::string current_directory_text();

// The controls of the SETUP template that the dialog's code names, and what its directory list
// shows.
#pragma once

#include "platform/user/dlgdir.h"

namespace setup_controls {

constexpr int id_selections = 102;
constexpr int id_directories = 108;
constexpr int id_bitmaps = 111;
constexpr int id_delay = 114;
constexpr int id_current_directory = 150;
// Subdirectories and drives, no files.
constexpr UINT directories_and_drives = DDL_EXCLUSIVE | DDL_DRIVES | DDL_DIRECTORY;
static_assert(directories_and_drives == 0xC010);

}  // namespace setup_controls

// The current drive and each drive's current directory: state of this process's DOS layer.
// Provides: Components, current_drive, set_current_drive, current_directory,
//   set_current_directory, reset_drive_state.
// Not provided: the old entry points (curdir.h); checks (callers hand in resolved values).
//
// This state is the DOS layer's own: it never reads or changes the process's working
// directory. The current drive starts as C:, each drive's directory at its root. Like the
// programs that use it, it belongs to one thread and takes no locks.
#pragma once

#include <string>
#include <vector>

namespace dos {

// A directory below a drive's root, as the host names of its folders from the root down.
using Components = std::vector<std::string>;

int current_drive();  // 0 = A
void set_current_drive(int drive);
const Components& current_directory(int drive);  // empty at the root, and for a bad drive
void set_current_directory(int drive, Components directory);
void reset_drive_state();

}  // namespace dos

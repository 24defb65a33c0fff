// The run time's current drive and directory services.
// Provides: getdisk, _chdrive, chdir, getcurdir, reset_state.
// Not provided: mkdir/rmdir, getcwd (the host's own working directory is never touched).
//
// Drives are counted from 0 = A by getdisk and from 1 = A by _chdrive and getcurdir, as in
// the old run time. Results are 0 for success and -1 for failure.
#pragma once

namespace dos {

int getdisk();                             // the current drive, 0 = A
int _chdrive(int drive);                   // 1 = A; -1 when the drive is not mapped
int chdir(const char* path);               // sets the named drive's directory, not the drive
int getcurdir(int drive, char* directory); // 0 = current drive, 1 = A; buffer of 260

// Back to the start: C: current, every drive at its root.
void reset_state();

}  // namespace dos

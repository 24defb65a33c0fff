// The drive map: which host folder is the root of each drive letter.
// Provides: drive_count, drive_root, mapped_drives.
// Not provided: removable or network drives, volume labels, free-space queries.
//
// The Windows directory's dosdevices/ folder holds one entry per drive, named "c:" (either
// letter case; "c:" wins over "C:" when both are there): a folder, or a symbolic link to one.
// An entry that is no folder (a file, a broken link) maps nothing. Without a dosdevices/
// folder, C: is the bundled drive (data folder's drive_c) and Z: is the host's root.
// The map is read again at every call: it is small, and it may change while a program runs.
#pragma once

#include <string>
#include <vector>

namespace dos {

constexpr int drive_count = 26;  // A..Z; drive numbers here count from 0 = A

// The host folder that is `drive`'s root, or empty when the drive is not mapped.
std::string drive_root(int drive);

// The mapped drives, in order A..Z (0 = A).
std::vector<int> mapped_drives();

}  // namespace dos

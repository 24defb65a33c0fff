// Profile files: the old INI service.
// Provides: GetPrivateProfileString, GetPrivateProfileInt, WritePrivateProfileString,
//   flush_profile_files, profile_last_refusal, profile_file_location.
// Not provided: section or key enumeration (a null section or key reads as missing), the
//   WIN.INI calls, names outside the Windows directory.
//
// A bare file name resolves in the Windows directory (platform/kernel/windir.h); a symbolic
// link there is read through, and a write replaces the link itself, so nothing outside the
// folder is ever written. Sections and keys match ignoring ASCII case; blanks around names
// and values are trimmed on reading, and then one pair of matching quotes around a value
// (written by other tools: Time="15", Pic0='C:\MY PICS\A.BMP').
//
// Writes are held in a write-back cache and reach the disk together, each file replaced
// atomically, at the end of a series of writes: WritePrivateProfileString(NULL, NULL, NULL,
// file), flush_profile_files() or the process's exit: a program that writes ends its writes
// with the null write. Reads see pending writes; without pending writes, a file changed on
// disk (size, modification time, identity) is noticed at the next call and read again.
#pragma once

#include "platform/refusal.h"
#include "platform/wintypes.h"

#include <string>

// Copies the value (or `default_value`, or "" when that is null) into `buffer`, cut to
// `size` - 1 characters and always ended by a zero. Returns the characters copied.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                            int size, LPCSTR file);

// The value as a decimal integer clamped to the 16-bit signed range (no digits gives 0);
// `default_value` when the file, the section or the key is missing.
int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int default_value, LPCSTR file);

// Sets `key` in `section` to `value`, creating key, section, file and folder as needed; a null
// key removes the whole section, a null value removes the key; all three null flushes every
// pending write. FALSE, with the file untouched, for a refused file name or a name or value
// that would break the file's structure (a line break, a key with '=' or starting with '['
// or ';', a section name with ']'), and for a flush that could not write.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// Writes every pending change to disk now. False when some file could not be replaced; its
// pending changes are then dropped.
bool flush_profile_files();

// Why the last profile call refused or failed, or null when it did not. The words stay valid
// until the next profile call.
const char* profile_last_refusal();
const Refusal* profile_refusal();  // the same refusal with its kind

// Where the profile file of that name is on the host, for telling a user which file failed;
// the name as given when it resolves nowhere.
std::string profile_file_location(LPCSTR file);

/*
 * Translates the run time's drive numbers and result codes to and from the drive state kept behind
 * drivemap.h; nothing is stored here.
 */
#include "platform/dos/curdir.h"

#include "platform/dos/dosname.h"
#include "platform/dos/dospath.h"
#include "platform/dos/drivemap.h"

#include <cstring>

namespace dos {

int getdisk() { return current_drive(); }

int _chdrive(int drive)
{
    // The range test comes first, so drive_root is asked only about 0 to drive_count - 1.
    if (drive < 1 || drive > drive_count || drive_root(drive - 1).empty())
        return -1;
    set_current_drive(drive - 1);
    return 0;
}

int chdir(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return -1;
    // The path is resolved before the directory is set, so a refused path returns without reaching
    // set_current_directory.
    Result<ResolvedPath> result = resolve_path(path);
    if (!result.ok() || result.value().kind != EntryKind::folder)
        return -1;
    set_current_directory(result.value().drive, std::move(result.value().components));
    return 0;
}

int getcurdir(int drive, char* directory)
{
    if (directory == nullptr || drive < 0 || drive > drive_count)
        return -1;
    const int which = drive == 0 ? current_drive() : drive - 1;
    if (drive_root(which).empty())
        return -1;
    // Names are joined without drive letter or leading backslash: "A" and "B" give "A\B", and a
    // root gives an empty string.
    std::string text;
    for (const std::string& name : current_directory(which)) {
        if (!text.empty())
            text += '\\';
        text += name;
    }
    // chdir keeps the whole DOS form within 259 characters, so this always fits in 260
    if (text.size() > max_dos_path)
        return -1;
    std::memcpy(directory, text.c_str(), text.size() + 1);
    return 0;
}

void reset_state() { reset_drive_state(); }

}  // namespace dos

#include "platform/user/dlgdirlisting.h"

#include "platform/dos/curdir.h"
#include "platform/dos/dosname.h"
#include "platform/dos/dospath.h"
#include "platform/dos/drivemap.h"
#include "platform/dos/foldersnapshot.h"
#include "platform/user/dlgdir.h"

namespace {

constexpr std::size_t directory_buffer = 260;  // getcurdir's buffer

bool is_listed_folder(const dos::SnapshotEntry& entry)
{
    return entry.kind == dos::EntryKind::folder && entry.carriable && entry.name[0] != '.';
}

std::string current_directory_of_drive()
{
    char directory[directory_buffer] = {};
    if (dos::getcurdir(0, directory) != 0)
        return {};
    return directory;
}

}  // namespace

bool enter_spec_directory(const DirSpec& spec)
{
    std::string drive_prefix;
    if (spec.drive != 0)
        drive_prefix = std::string(1, spec.drive) + ":";
    // The directory first: chdir changes that drive's directory but not the current drive,
    // so a refusal here leaves everything as it was.
    if (!spec.directory.empty() && dos::chdir((drive_prefix + spec.directory).c_str()) != 0)
        return false;
    if (spec.drive != 0 && dos::_chdrive(spec.drive - 'a' + 1) != 0)
        return false;
    return true;
}

std::vector<DirListEntry> current_directory_rows(UINT attributes)
{
    std::vector<DirListEntry> rows;
    if (attributes & DDL_DIRECTORY) {
        // The same look at the folder as the directory search's, which the program has
        // mostly just made for its bitmaps: in byte order already.
        const Result<dos::ResolvedPath> here = dos::resolve_path(".");
        if (here.ok() && here.value().kind == dos::EntryKind::folder) {
            for (const dos::SnapshotEntry& entry : dos::snapshot_folder(here.value().host_path).entries) {
                if (is_listed_folder(entry))
                    rows.push_back({DirEntryKind::folder, entry.name});
            }
        }
        if (!current_directory_of_drive().empty())
            rows.push_back({DirEntryKind::parent, ".."});
    }
    if (attributes & DDL_DRIVES) {
        for (int drive : dos::mapped_drives())
            rows.push_back({DirEntryKind::drive, std::string(1, static_cast<char>('a' + drive))});
    }
    return rows;
}

std::string current_directory_text()
{
    const std::string letter(1, static_cast<char>('A' + dos::getdisk()));
    return letter + ":\\" + current_directory_of_drive();
}

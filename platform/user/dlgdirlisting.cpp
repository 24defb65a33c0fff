/*
 * Moves the DOS layer's current drive and directory to where a pattern points, and describes the
 * current place as list rows and as a path text. The state is the DOS layer's own, so rows and
 * text tell of whatever directory is current when they are asked for; a pattern's folder must be
 * entered first for them to show it. A refusal comes back as a value that carries the folder's
 * name for a message.
 */
#include "platform/user/dlgdirlisting.h"

#include "platform/dos/curdir.h"
#include "platform/dos/dosname.h"
#include "platform/dos/dospath.h"
#include "platform/dos/drivemap.h"
#include "platform/dos/drivestate.h"
#include "platform/dos/folderentry.h"
#include "platform/dos/foldersnapshot.h"
#include "platform/user/dlgdir.h"

namespace {

constexpr std::size_t directory_buffer = 260;  // getcurdir's buffer

bool is_listed_folder(const dos::SnapshotEntry& entry)
{
    return entry.kind == dos::EntryKind::folder && entry.carriable && entry.name[0] != '.';
}

// The text has no drive and no leading backslash, so the root is the empty string. A failed
// getcurdir gives the same empty string, and the callers here then treat the drive as being at its
// root.
std::string current_directory_of_drive()
{
    char directory[directory_buffer] = {};
    if (dos::getcurdir(0, directory) != 0)
        return {};
    return directory;
}

// The folder a specification names, written out from the current directory of its drive,
// for a message about a folder that cannot be resolved.
std::string named_folder(const DirSpec& spec)
{
    // getdisk counts drives from 0 for A, while getcurdir counts from 1 and keeps 0 for the
    // current drive, hence the drive + 1 below.
    const int drive = spec.drive != 0 ? spec.drive - 'a' : dos::getdisk();
    std::string text{static_cast<char>('A' + drive), ':'};
    const bool from_root = !spec.directory.empty()
        && (spec.directory[0] == '\\' || spec.directory[0] == '/');
    if (!from_root) {
        char directory[directory_buffer] = {};
        if (dos::getcurdir(drive + 1, directory) == 0)
            text += std::string("\\") + directory;
    }
    // With C: at \windows, "sub" becomes "C:\windows\sub"; at the root the text already ends in a
    // backslash and gets no second one.
    if (!spec.directory.empty() && text.back() != '\\' && !from_root)
        text += '\\';
    return text + spec.directory;
}

}  // namespace

std::optional<FolderRefusal> enter_spec_directory(const DirSpec& spec)
{
    if (spec.drive == 0 && spec.directory.empty())
        return std::nullopt;
    const std::string drive_prefix = spec.drive != 0 ? std::string(1, spec.drive) + ":" : "";
    Result<dos::ResolvedPath> folder = dos::folder_to_enter(drive_prefix + spec.directory);
    if (!folder.ok())
        return FolderRefusal{named_folder(spec), folder.refusal()};
    const dos::ResolvedPath& target = folder.value();
    // "C:\" is followed by a name directly, any other folder by one more backslash.
    const std::size_t joined = target.dos_path.size() + (target.components.empty() ? 0 : 1)
        + spec.name.size();
    // "C:\windows" with "*.bmp" counts 10 + 1 + 5 = 16. The check stands before both set calls, so
    // a refusal leaves the current drive and directory as they were.
    if (joined > dos::max_dos_path)
        return FolderRefusal{target.dos_path,
                             Refusal(Refusal::Kind::bad_name, "the full names of the files in it "
                                                              "would be longer than 259 characters")};
    dos::set_current_directory(target.drive, target.components);
    dos::set_current_drive(target.drive);
    return std::nullopt;
}

std::vector<DirListEntry> current_directory_rows(UINT attributes)
{
    std::vector<DirListEntry> rows;
    if (attributes & DDL_DIRECTORY) {
        // The same look at the folder as the directory search's, which the program has
        // mostly just made for its bitmaps: in byte order already.
        const Result<dos::ResolvedPath> here = dos::resolve_path(".");
        // A current directory that does not resolve to a folder gives no folder rows, but the
        // parent and the drives are still considered below.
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

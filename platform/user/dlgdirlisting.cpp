#include "platform/user/dlgdirlisting.h"

#include "platform/dos/curdir.h"
#include "platform/dos/dosname.h"
#include "platform/dos/dospath.h"
#include "platform/dos/drivemap.h"
#include "platform/dos/hostdir.h"
#include "platform/user/dlgdir.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t directory_buffer = 260;  // getcurdir's buffer

// The folder's own record of each entry's kind spares a stat of every file in a folder of
// many pictures; only links and entries of unknown kind are looked at.
bool is_listed_folder(int folder_fd, const dos::FolderEntry& entry)
{
    const std::string& name = entry.name;
    if (name.empty() || name[0] == '.' || !dos::is_carriable_name(name))
        return false;
    return dos::kind_at(folder_fd, entry) == dos::EntryKind::folder;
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
        const dos::Resolution here = dos::resolve_path(".");
        const int folder_fd = here && here.path.kind == dos::EntryKind::folder
            ? open(here.path.host_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : -1;
        if (folder_fd >= 0) {
            std::vector<std::string> folders;
            for (const dos::FolderEntry& entry : dos::list_folder_entries(here.path.host_path)) {
                if (is_listed_folder(folder_fd, entry))
                    folders.push_back(entry.name);
            }
            close(folder_fd);
            std::sort(folders.begin(), folders.end());  // byte order, as every listing
            for (std::string& name : folders)
                rows.push_back({DirEntryKind::folder, std::move(name)});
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

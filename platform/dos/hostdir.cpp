#include "platform/dos/hostdir.h"

#include <algorithm>
#include <dirent.h>
#include <string_view>

namespace dos {

namespace {

EntryKind kind_of_mode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::file;
    if (S_ISDIR(mode))
        return EntryKind::folder;
    return EntryKind::other;
}

}  // namespace

HostEntry inspect_entry(const std::string& host_path)
{
    HostEntry entry;
    if (stat(host_path.c_str(), &entry.info) != 0)
        return {};
    entry.kind = kind_of_mode(entry.info.st_mode);
    return entry;
}

HostEntry inspect_entry_at(int folder_fd, const std::string& name)
{
    HostEntry entry;
    if (fstatat(folder_fd, name.c_str(), &entry.info, 0) != 0)
        return {};
    entry.kind = kind_of_mode(entry.info.st_mode);
    return entry;
}

EntryKind kind_at(int folder_fd, const FolderEntry& entry)
{
    switch (entry.type) {
    case DT_REG:
        return EntryKind::file;
    case DT_DIR:
        return EntryKind::folder;
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        return EntryKind::other;
    default:  // a link, or a file system that does not say
        return inspect_entry_at(folder_fd, entry.name).kind;
    }
}

std::vector<std::string> list_folder(const std::string& host_folder)
{
    std::vector<std::string> names;
    DIR* folder = opendir(host_folder.c_str());
    if (folder == nullptr)
        return names;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(folder);
    // std::string orders by unsigned byte value (char_traits<char>::lt), as DOS listings do here
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<FolderEntry> list_folder_entries(const std::string& host_folder)
{
    std::vector<FolderEntry> entries;
    DIR* folder = opendir(host_folder.c_str());
    if (folder == nullptr)
        return entries;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            entries.push_back({std::string(name), entry->d_type});
    }
    closedir(folder);
    return entries;
}

}  // namespace dos

/*
 * Finds the host folder behind a drive letter, from the dosdevices folder when there is one and
 * from a built-in map of C: and Z: otherwise. Both public functions look for the devices folder
 * afresh and let its path, empty or not, choose between mapped_root and default_root.
 */
#include "platform/dos/drivemap.h"

#include "platform/dos/hostdir.h"
#include "platform/kernel/datafolder.h"
#include "platform/kernel/windir.h"

namespace dos {
namespace {

constexpr int drive_c = 2;
constexpr int drive_z = 25;

// The dosdevices folder, or empty when there is none (the default map applies).
std::string devices_folder()
{
    const std::string windir = windows_directory();
    if (windir.empty())
        return {};
    std::string folder = windir + "/dosdevices";
    if (inspect_entry(folder).kind != EntryKind::folder)
        return {};
    return folder;
}

std::string default_root(int drive)
{
    // Without a data folder C: stays unmapped; joining anyway would give "/drive_c" at the host's
    // root.
    if (drive == drive_c && !data_folder().empty())
        return data_folder() + "/drive_c";
    if (drive == drive_z)
        return "/";
    return {};
}

std::string mapped_root(const std::string& devices, int drive)
{
    const char letters[] = {static_cast<char>('a' + drive), static_cast<char>('A' + drive)};
    for (const char letter : letters) {
        std::string entry = devices + "/" + letter + ":";
        if (inspect_entry(entry).kind == EntryKind::folder)
            return entry;
    }
    return {};
}

}  // namespace

std::string drive_root(int drive)
{
    if (drive < 0 || drive >= drive_count)
        return {};
    const std::string devices = devices_folder();
    // An existing dosdevices folder replaces the default map entirely: with no "z:" entry in it,
    // Z: is unmapped.
    return devices.empty() ? default_root(drive) : mapped_root(devices, drive);
}

std::vector<int> mapped_drives()
{
    std::vector<int> drives;
    const std::string devices = devices_folder();
    for (int drive = 0; drive < drive_count; ++drive) {
        const std::string root = devices.empty() ? default_root(drive) : mapped_root(devices, drive);
        if (!root.empty())
            drives.push_back(drive);
    }
    return drives;
}

}  // namespace dos

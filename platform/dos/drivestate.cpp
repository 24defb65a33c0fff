/*
 * Keeps the current drive and one directory per drive in a single object built at first use;
 * setters ignore drive numbers outside 0 to 25, so the current drive can index the array.
 */
#include "platform/dos/drivestate.h"

#include "platform/dos/drivemap.h"

#include <array>

namespace dos {
namespace {

constexpr int initial_drive = 2;  // C:

struct DriveState {
    int drive = initial_drive;
    std::array<Components, drive_count> directories;
};

DriveState& state()
{
    static DriveState instance;
    return instance;
}

bool valid(int drive) { return drive >= 0 && drive < drive_count; }

}  // namespace

int current_drive() { return state().drive; }

void set_current_drive(int drive)
{
    if (valid(drive))
        state().drive = drive;
}

// The reference is to the live state, so a later set or reset changes what it shows.
const Components& current_directory(int drive)
{
    static const Components none;
    return valid(drive) ? state().directories[static_cast<std::size_t>(drive)] : none;
}

void set_current_directory(int drive, Components directory)
{
    if (valid(drive))
        state().directories[static_cast<std::size_t>(drive)] = std::move(directory);
}

void reset_drive_state() { state() = DriveState{}; }

}  // namespace dos

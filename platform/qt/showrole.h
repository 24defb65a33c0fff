// Which role a covering window runs in (platform/qt only). On its own it covers the screen:
// a full-screen window of its own, covers over the other monitors, the pointer hidden, input
// ending it, blanking held off. As a screen saver it draws into a window a saver daemon made
// (saverwindow.h): none of those, since the daemon owns the screen, input and blanking.
// Provides: ShowRole, show_role, SaverTarget, enter_saver_role, saver_target.
#pragma once

#include <cstdint>

namespace screen {

enum class ShowRole { own_window, saver };

struct SaverTarget {
    bool root = false;     // the root window of the display's screen
    std::uint32_t id = 0;  // else this window
};

ShowRole show_role();
// From the program's entry point, before the screen starts.
void enter_saver_role(SaverTarget target);
const SaverTarget& saver_target();  // meaningful in the saver role only

}  // namespace screen

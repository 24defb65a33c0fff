// More ways to set up and look at a private X server: its own tools (xrandr, xsetroot), and
// the pointer's look where it stands.
#pragma once

#include "support/xserver.h"

#include <string>
#include <vector>

// Runs an X client program against the server; true on exit status 0.
bool run_x_tool(const XServer& x, const std::vector<std::string>& argv);

// Splits the screen into monitors (RandR 1.5), the first of them primary, in place of the
// monitors set before. Each is {x, y, width, height}.
struct Monitor {
    int x, y, width, height;
};
bool set_monitors(const XServer& x, const std::vector<Monitor>& monitors);
// One more monitor, named `name`, which is not primary; or that one gone, as when unplugged.
bool add_monitor(const XServer& x, const std::string& name, const Monitor& monitor);
bool remove_monitor(const XServer& x, const std::string& name);

// Whether the pointer, where it is now, shows no pixel at all.
bool pointer_is_blank(const XServer& x);

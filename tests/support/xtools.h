// More ways to set up and look at a private X server: its own tools (xrandr, xsetroot), and
// the pointer's look where it stands.
#pragma once

#include "support/xserver.h"

#include <string>
#include <vector>

// Runs an X client program against the server; true on exit status 0.
bool run_x_tool(const XServer& x, const std::vector<std::string>& argv);

// Splits the screen into monitors (RandR 1.5), the first of them primary. Each is
// {x, y, width, height}.
struct Monitor {
    int x, y, width, height;
};
bool set_monitors(const XServer& x, const std::vector<Monitor>& monitors);

// Whether the pointer, where it is now, shows no pixel at all.
bool pointer_is_blank(const XServer& x);

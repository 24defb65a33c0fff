// What a Wayland client asked of its compositor and was told, read from the protocol log the
// client writes with WAYLAND_DEBUG=client: per xdg_toplevel, its size limits, its window
// geometry and the configures it got.
#pragma once

#include <string>
#include <vector>

struct WaylandSize {
    int width = -1, height = -1;
    bool operator==(const WaylandSize&) const = default;
};

struct ToplevelLog {
    std::string surface;   // "xdg_surface@18"
    std::string toplevel;  // "xdg_toplevel@19"
    std::string title;
    WaylandSize min, max;  // the last limits sent
    WaylandSize geometry;  // the last window geometry set
    std::vector<WaylandSize> maximized;  // sizes of the maximized (or fullscreen) configures
    int normal_requests = 0;             // unset_maximized and unset_fullscreen sent
    bool geometry_met_maximized = false;  // a geometry set to a maximized configure's size
};

// The toplevels in the order they were made.
std::vector<ToplevelLog> read_toplevels(const std::string& log);

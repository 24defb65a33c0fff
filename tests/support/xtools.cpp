/*
 * Changes the monitor layout of a private X server by running xrandr against it, and reads the
 * pointer's image through XFixes. The changes go through one helper that points DISPLAY at the
 * server and allows a tool 20 seconds. A whole new layout is made by listing the monitors present,
 * deleting them by name and then setting the new ones.
 */
#include "support/xtools.h"

#include "support/process.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

bool run_x_tool(const XServer& x, const std::vector<std::string>& argv)
{
    auto env = base_environment();
    env["DISPLAY"] = x.display();
    const RunResult result = run(argv, env, std::chrono::seconds(20));
    return result.finished && result.exit_code == 0;
}

namespace {

// physical sizes at 96 dpi
std::string monitor_geometry(const Monitor& m)
{
    // 254/960 is 25.4 mm per inch over 96 dpi in whole numbers: 800 by 600 at the origin gives
    // "800/211x600/158+0+0".
    return std::to_string(m.width) + "/" + std::to_string(m.width * 254 / 960) + "x"
        + std::to_string(m.height) + "/" + std::to_string(m.height * 254 / 960) + "+"
        + std::to_string(m.x) + "+" + std::to_string(m.y);
}

// The names of the monitors set now, from `xrandr --listmonitors` (" 0: +*M0 800/211x...").
std::vector<std::string> monitor_names(const XServer& x)
{
    auto env = base_environment();
    env["DISPLAY"] = x.display();
    const RunResult listed = run({"xrandr", "--listmonitors"}, env, std::chrono::seconds(20));
    std::vector<std::string> names;
    // Starting at the first line end passes over the heading.
    std::size_t at = listed.out.find('\n');
    while (at != std::string::npos && at + 1 < listed.out.size()) {
        const std::size_t end = listed.out.find('\n', at + 1);
        // On a last line without a line end, end is npos: substr takes the rest and the loop
        // stops.
        const std::string line = listed.out.substr(at + 1, end - at - 1);
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            // The marks + and * before the name are skipped, which leaves "M0" in the example
            // above.
            std::size_t first = line.find_first_not_of("+* ", colon + 2);
            names.push_back(line.substr(first, line.find(' ', first) - first));
        }
        at = end;
    }
    return names;
}

}  // namespace

bool set_monitors(const XServer& x, const std::vector<Monitor>& monitors)
{
    // Old monitors go first, or a shorter new list would leave some of them standing.
    for (const std::string& name : monitor_names(x))
        run_x_tool(x, {"xrandr", "--delmonitor", name});  // the server's own one cannot go: ignored
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        // the first monitor takes Xvfb's one output, which is primary
        if (!run_x_tool(x, {"xrandr", "--setmonitor", std::string("M").append(std::to_string(i)),
                            monitor_geometry(monitors[i]), i == 0 ? "screen" : "none"}))
            return false;
    }
    return run_x_tool(x, {"xrandr", "--output", "screen", "--primary"});
}

bool add_monitor(const XServer& x, const std::string& name, const Monitor& monitor)
{
    return run_x_tool(x, {"xrandr", "--setmonitor", name, monitor_geometry(monitor), "none"});
}

bool remove_monitor(const XServer& x, const std::string& name)
{
    return run_x_tool(x, {"xrandr", "--delmonitor", name});
}

bool pointer_is_blank(const XServer& x)
{
    Display* dpy = XOpenDisplay(x.display().c_str());
    if (dpy == nullptr)
        return false;
    // False also stands for a cursor image that could not be read.
    bool blank = false;
    int event_base = 0, error_base = 0;
    if (XFixesQueryExtension(dpy, &event_base, &error_base)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(dpy)) {
            blank = true;
            for (int i = 0; i < image->width * image->height; ++i)
                blank = blank && (image->pixels[i] >> 24) == 0;  // alpha
            XFree(image);
        }
    }
    XCloseDisplay(dpy);
    return blank;
}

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

bool set_monitors(const XServer& x, const std::vector<Monitor>& monitors)
{
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const Monitor& m = monitors[i];
        // physical sizes at 96 dpi; the first monitor takes Xvfb's one output, which is primary
        const std::string geometry = std::to_string(m.width) + "/" + std::to_string(m.width * 254 / 960)
            + "x" + std::to_string(m.height) + "/" + std::to_string(m.height * 254 / 960) + "+"
            + std::to_string(m.x) + "+" + std::to_string(m.y);
        if (!run_x_tool(x, {"xrandr", "--setmonitor", std::string("M").append(std::to_string(i)), geometry,
                            i == 0 ? "screen" : "none"}))
            return false;
    }
    return run_x_tool(x, {"xrandr", "--output", "screen", "--primary"});
}

bool pointer_is_blank(const XServer& x)
{
    Display* dpy = XOpenDisplay(x.display().c_str());
    if (dpy == nullptr)
        return false;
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

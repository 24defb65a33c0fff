/*
 * Runs an Xvfb for a test and looks at it from outside, as an ordinary X client. The constructor
 * learns the display number from the server's output, and the other methods reach the server by
 * that name: reading opens a short-lived connection, input goes through an xdotool process. When
 * the server did not start the name stays empty, so ok() has to be checked first.
 */
#include "support/xserver.h"

#include "support/files.h"
#include "support/xwindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

XServer::XServer(int width, int height, const std::vector<std::string>& options)
    : m_width(width), m_height(height)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd picks a free display number and prints it once the server accepts connections
    std::vector<std::string> argv{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp",
                                  "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    if (!m_server.start(argv, base_environment(), {Stream::captured, Stream::captured}))
        return;
    const auto number_end = [&] { return m_server.output().find('\n'); };
    // Waits for the line end, not just for output: a half-read "9" of "99\n" would name the wrong
    // display. A server that exits ends the wait early.
    wait_until([&] { return number_end() != std::string::npos || !m_server.running(); },
               std::chrono::seconds(30));
    if (number_end() != std::string::npos)
        m_display = std::string(":").append(m_server.output(), 0, number_end());
}

XServer::~XServer() { m_server.kill(); }

bool XServer::settled(std::chrono::milliseconds timeout) const
{
    std::vector<std::uint32_t> last = grab();
    return wait_until([&] {
        std::vector<std::uint32_t> now = grab();
        // An empty grab does not count as still, so a screen that cannot be read gives false after
        // the timeout.
        const bool same = !now.empty() && now == last;
        last = std::move(now);
        return same;
    }, timeout, std::chrono::milliseconds(50));
}

std::vector<std::uint32_t> XServer::grab() const
{
    std::vector<std::uint32_t> pixels;
    Display* dpy = XOpenDisplay(m_display.c_str());
    if (dpy == nullptr)
        return pixels;
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(m_width),
                              static_cast<unsigned>(m_height), AllPlanes, ZPixmap);
    if (image != nullptr) {
        // Rows are packed without padding, as pixel() expects: at width 800, (5, 2) is index 1605.
        pixels.resize(static_cast<std::size_t>(m_width) * m_height);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                pixels[static_cast<std::size_t>(y) * m_width + x] =
                    static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
        XDestroyImage(image);
    }
    XCloseDisplay(dpy);
    return pixels;
}

std::vector<XServer::Window> XServer::mapped_windows() const
{
    std::vector<Window> result;
    Display* dpy = XOpenDisplay(m_display.c_str());
    if (dpy == nullptr)
        return result;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
        // These are children of the root, so their x and y are already screen coordinates; width
        // and height leave out the border.
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(dpy, children[i], &attributes)
                || attributes.map_state != IsViewable)
                continue;
            result.push_back({children[i], attributes.x, attributes.y, attributes.width,
                              attributes.height, window_name(dpy, children[i])});
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(dpy);
    return result;
}

bool XServer::xdotool(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto env = base_environment();
    env["DISPLAY"] = m_display;
    Process tool;
    if (!tool.start(argv, env))
        return false;
    // No status after 20 seconds counts as failure, as does a non-zero one.
    const auto status = tool.wait(std::chrono::seconds(20));
    return status && *status == 0;
}

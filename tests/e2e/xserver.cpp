/*
 * Runs a private Xvfb for a test, reads its screen and sends it input. The constructor lets the
 * server choose its own display number, waits for that number on a pipe and turns it into the
 * display string; the other methods reach the server through this string, so it has to be there
 * first. Each look at the screen or the windows opens a connection of its own and closes it again,
 * while input goes through a separate xdotool process.
 */
#include "e2e/xserver.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Reads the display number Xvfb writes to its -displayfd once it accepts connections.
std::string read_display_number(int fd, std::chrono::milliseconds timeout)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits in slices of 100 ms, so the deadline is checked again even while the server stays
        // silent.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        const ssize_t n = read(fd, &c, 1);
        // End of file means the server went away. Digits without their newline may be half a
        // number, so they are dropped; "9", "9", newline gives "99".
        if (n <= 0)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

}  // namespace

XServer::XServer(int width, int height) : m_width(width), m_height(height)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    auto env = base_environment();
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -noreset the server keeps its state when the last client leaves, which happens here
    // whenever a short connection closes while no program is running.
    const bool started = m_server.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                         "0", screen, "-nolisten", "tcp", "-noreset"},
                                        env, Streams{}, fds[1]);
    // The parent's copy of the write end must go before the read: with it open, a server that dies
    // early would never show as end of file and the wait would last the full 30 seconds.
    close(fds[1]);
    if (started) {
        const std::string number = read_display_number(fds[0], std::chrono::seconds(30));
        if (!number.empty())
            m_display = ":" + number;
    }
    close(fds[0]);
}

XServer::~XServer() { m_server.kill(); }

std::vector<std::uint32_t> XServer::grab() const
{
    std::vector<std::uint32_t> pixels;
    Display* dpy = XOpenDisplay(m_display.c_str());
    if (dpy == nullptr)
        return pixels;
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(m_width),
                              static_cast<unsigned>(m_height), AllPlanes, ZPixmap);
    if (image != nullptr) {
        // Row by row from the top: on a screen 800 wide, the pixel at x 10, y 2 has index 2 * 800
        // + 10 = 1610. The mask leaves the 24 colour bits, so values compare directly with
        // constants such as 0xFF0000. If the connection or the image fails, the vector stays
        // empty.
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
    // Asks for the root's direct children only; without a window manager to put frames around
    // them, these are the programs' own top-level windows.
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(dpy, children[i], &attributes)
                || attributes.map_state != IsViewable)
                continue;
            // Stays null for a window without a name, which is then listed with an empty one.
            char* name = nullptr;
            XFetchName(dpy, children[i], &name);
            result.push_back({children[i], attributes.x, attributes.y, attributes.width,
                              attributes.height, name ? name : ""});
            if (name)
                XFree(name);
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
    // False covers a tool that did not start, one still running after 20 seconds and one that
    // exited with an error.
    const auto status = tool.wait(std::chrono::seconds(20));
    return status && *status == 0;
}

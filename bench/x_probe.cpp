#include "bench/x_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

namespace {

// A scaled picture's colours may be off by a step of rounding: each channel within 2 counts.
bool near(std::uint32_t a, std::uint32_t b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > 2 || d < -2)
            return false;
    }
    return true;
}

} // namespace

XProbe::XProbe(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {}

XProbe::~XProbe()
{
    if (m_display)
        XCloseDisplay(m_display);
}

std::uint32_t XProbe::pixel(int x, int y) const
{
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0xFFFFFFFF;
    const auto value = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return value;
}

bool XProbe::wait_for(int x, int y, std::uint32_t color, std::chrono::milliseconds deadline,
                      bool equal) const
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (near(pixel(x, y), color) == equal)
            return true;
        // A poll is a round trip of its own; a short pause leaves the server to the programs.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

/*
 * Opens an X connection of its own, puts a window on it and lets a test change that window from
 * outside the program under test. Each change ends in XSync, so the server has processed it by the
 * time the call returns. When construction stops early m_id stays 0, and ok() must be checked
 * before a call that uses the window. The connection stays open as long as the object lives,
 * because the window depends on it.
 */
#include "support/foreignwindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

ForeignWindow::ForeignWindow(const std::string& display, ScreenRect where, std::uint32_t background,
                             int screen_number, Depth depth)
    : m_where(where)
{
    m_display = XOpenDisplay(display.c_str());
    // Screens count from 0, so a number equal to the count is already out of range. The destructor
    // still closes a connection that was opened before this return.
    if (m_display == nullptr || screen_number >= ScreenCount(m_display))
        return;
    const ::Window root = RootWindow(m_display, screen_number);
    XVisualInfo visual{};
    if (depth == Depth::argb32 && !XMatchVisualInfo(m_display, screen_number, 32, TrueColor, &visual))
        return;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;  // no window manager: the window stays where it is put
    attributes.background_pixel = background;
    attributes.border_pixel = 0;
    unsigned long mask = CWOverrideRedirect | CWBackPixel | CWBorderPixel;
    // A window of a different depth from the root cannot take over the root's colormap or border.
    // Without a colormap for its own visual and the border pixel set above, the server would
    // refuse it with BadMatch.
    if (depth == Depth::argb32) {
        attributes.colormap = XCreateColormap(m_display, root, visual.visual, AllocNone);
        mask |= CWColormap;
    }
    m_id = XCreateWindow(m_display, root, where.x, where.y, static_cast<unsigned>(where.width),
                         static_cast<unsigned>(where.height), 0,
                         depth == Depth::argb32 ? 32 : CopyFromParent, InputOutput,
                         depth == Depth::argb32 ? visual.visual : CopyFromParent, mask, &attributes);
    XMapWindow(m_display, m_id);
    XSync(m_display, False);
}

ForeignWindow::~ForeignWindow()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);  // the window goes with the connection
}

void ForeignWindow::resize(int width, int height)
{
    m_where.width = width;
    m_where.height = height;
    XResizeWindow(m_display, m_id, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(m_display, False);
}

void ForeignWindow::clear()
{
    XClearWindow(m_display, m_id);
    XSync(m_display, False);
}

void ForeignWindow::destroy()
{
    XDestroyWindow(m_display, m_id);
    XSync(m_display, False);
}

long ForeignWindow::selected_events() const
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, m_id, &attributes))
        return 0;
    // This mask includes what other connections selected; your_event_mask would hold this
    // connection's selection alone.
    return attributes.all_event_masks;
}

bool paint_root(const std::string& display, std::uint32_t colour)
{
    Display* dpy = XOpenDisplay(display.c_str());
    if (dpy == nullptr)
        return false;
    // Setting the background draws nothing yet: the clear paints it, and closing the display sends
    // both requests before the connection ends.
    XSetWindowBackground(dpy, DefaultRootWindow(dpy), colour);
    XClearWindow(dpy, DefaultRootWindow(dpy));
    XCloseDisplay(dpy);
    return true;
}

#include "support/foreignwindow.h"

#include <X11/Xlib.h>

ForeignWindow::ForeignWindow(const std::string& display, ScreenRect where, std::uint32_t background,
                             int screen_number)
    : m_where(where)
{
    m_display = XOpenDisplay(display.c_str());
    if (m_display == nullptr || screen_number >= ScreenCount(m_display))
        return;
    m_id = XCreateSimpleWindow(m_display, RootWindow(m_display, screen_number), where.x, where.y,
                               static_cast<unsigned>(where.width), static_cast<unsigned>(where.height),
                               0, 0, background);
    // no window manager: the window stays where it is put
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(m_display, m_id, CWOverrideRedirect, &attributes);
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
    return attributes.all_event_masks;
}

bool paint_root(const std::string& display, std::uint32_t colour)
{
    Display* dpy = XOpenDisplay(display.c_str());
    if (dpy == nullptr)
        return false;
    XSetWindowBackground(dpy, DefaultRootWindow(dpy), colour);
    XClearWindow(dpy, DefaultRootWindow(dpy));
    XCloseDisplay(dpy);
    return true;
}

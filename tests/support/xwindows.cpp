/*
 * Finds, names and closes the windows of programs on a test's X server, and runs twm there when a
 * window manager is needed. The search starts at the root's children and goes down each visible
 * subtree, because a window manager may put a client's window inside a frame; a result carries the
 * rectangles of both. Windows can vanish meanwhile, so the tree walk and the close request run
 * with X errors ignored.
 */
#include "support/xwindows.h"

#include "support/files.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <memory>

namespace {

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

DisplayPtr open_display(const std::string& name)
{
    return DisplayPtr(XOpenDisplay(name.c_str()), XCloseDisplay);
}

// XTranslateCoordinates yields the corner inside the border, so origin (105, 55), size 300 by 200
// and border 2 become {103, 53, 304, 204}.
ScreenRect root_rect(Display* dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    // The border belongs to the frame a user sees.
    return {x - a.border_width, y - a.border_width, a.width + 2 * a.border_width,
            a.height + 2 * a.border_width};
}

// Adds w and its descendants, parents first. A window that is not viewable ends the descent, as
// nothing below it can be seen; one without a name is left out but its children are still
// searched.
void visit(Display* dpy, Window w, Window top, std::vector<ClientWindow>& found)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable)
        return;
    if (std::string name = window_name(dpy, w); !name.empty())
        found.push_back({w, name, root_rect(dpy, w), root_rect(dpy, top)});
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        visit(dpy, children[i], top, found);
    if (children)
        XFree(children);
}

// Windows come and go while the tree is read; a window gone in between is skipped, not fatal.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The handler belongs to the whole process, so the previous one is put back at the end of the
// scope. Xlib's default handler would end the test on a BadWindow.
class ErrorsIgnored {
public:
    ErrorsIgnored() : m_previous(XSetErrorHandler(ignore_error)) {}
    ~ErrorsIgnored() { XSetErrorHandler(m_previous); }

private:
    int (*m_previous)(Display*, XErrorEvent*);
};

// X lets one client at a time select SubstructureRedirect on the root, and a window manager does
// so; all_event_masks shows it whichever client it is.
bool manages_the_screen(const std::string& display)
{
    DisplayPtr dpy = open_display(display);
    XWindowAttributes a;
    return dpy && XGetWindowAttributes(dpy.get(), DefaultRootWindow(dpy.get()), &a)
        && (a.all_event_masks & SubstructureRedirectMask);
}

}  // namespace

std::vector<ClientWindow> client_windows(const std::string& display)
{
    std::vector<ClientWindow> found;
    // Declared before dpy and so destroyed after it: errors that arrive while the connection
    // closes are still ignored.
    const ErrorsIgnored errors;
    DisplayPtr dpy = open_display(display);
    if (!dpy)
        return found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(dpy.get(), DefaultRootWindow(dpy.get()), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i)
            visit(dpy.get(), children[i], children[i], found);
        if (children)
            XFree(children);
    }
    return found;
}

ClientWindow client_window(const std::string& display, const std::string& name)
{
    for (const ClientWindow& w : client_windows(display))
        if (w.name == name)
            return w;
    return {};
}

// Sends the ICCCM close request; with NoEventMask it goes to the client that created the window.
// True means the message was sent, not that the window closed.
bool ask_to_close(const std::string& display, unsigned long window)
{
    const ErrorsIgnored errors;
    DisplayPtr dpy = open_display(display);
    if (!dpy)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(dpy.get(), window, False, NoEventMask, &event) != 0;
    XSync(dpy.get(), False);
    return sent;
}

bool intern_atoms(const std::string& display, const std::vector<std::string>& names)
{
    DisplayPtr dpy = open_display(display);
    if (!dpy)
        return false;
    bool all = true;
    // The call stands left of && so that one failure does not skip the names after it.
    for (const std::string& name : names)
        all = XInternAtom(dpy.get(), name.c_str(), False) != None && all;
    return all;
}

bool set_resources(const std::string& display, const std::string& resources)
{
    DisplayPtr dpy = open_display(display);
    if (!dpy)
        return false;
    // Xlib reads this property when a program connects, so it has to be set before the program
    // starts.
    XChangeProperty(dpy.get(), DefaultRootWindow(dpy.get()), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XSync(dpy.get(), False);
    return true;
}

WindowManager::WindowManager(const std::string& display)
{
    // Fonts every X server has, and no interactive placement of windows that name no place.
    const std::string rc = m_folder / "twmrc";
    write_file(rc, "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                   "IconFont \"fixed\"\nIconManagerFont \"fixed\"\nRandomPlacement\nNoGrabServer\n");
    auto env = base_environment();
    env["DISPLAY"] = display;
    env["HOME"] = m_folder.path();
    if (!m_process.start({"twm", "-f", rc}, env, {Stream::discarded, Stream::discarded}))
        return;
    // The wait also ends when twm dies; the second running() tells that from success.
    m_ok = wait_until([&] { return manages_the_screen(display) || !m_process.running(); },
                      std::chrono::seconds(20))
        && m_process.running();
}

std::string window_name(Display* dpy, unsigned long w)
{
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name != nullptr) {
        std::string result = name;
        XFree(name);
        return result;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // True looks up an existing atom only: if there is none, no window can have the property.
    const Atom net_name = XInternAtom(dpy, "_NET_WM_NAME", True);
    if (net_name == None
        || XGetWindowProperty(dpy, w, net_name, 0, 1024, False, AnyPropertyType, &type, &format, &count, &left,
                              &data) != Success
        || data == nullptr)
        return {};
    std::string result = format == 8 ? std::string(reinterpret_cast<const char*>(data), count) : std::string();
    XFree(data);
    return result;
}

// The programs' windows as a user sees them on a private X server, with or without a window
// manager: found by title wherever a window manager has put them, closed the way its close
// button closes them, and a small window manager to run.
#pragma once

#include "support/process.h"
#include "support/tempdir.h"

#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

// A window's title: WM_NAME, or _NET_WM_NAME for a client that sets only that (wlroots).
std::string window_name(_XDisplay* display, unsigned long window);

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool intersects(const ScreenRect& o) const
    {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool inside(int w, int h) const { return x >= 0 && y >= 0 && right() <= w && bottom() <= h; }
};

struct ClientWindow {
    unsigned long id = 0;
    std::string name;
    ScreenRect client;  // the program's own window, in screen coordinates
    ScreenRect frame;   // with the window manager's frame around it (the same without one)
};

// Every mapped window that has a title, at any depth below the root.
std::vector<ClientWindow> client_windows(const std::string& display);
// The first of them titled `name`; one with id 0 when there is none.
ClientWindow client_window(const std::string& display, const std::string& name);

// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
bool ask_to_close(const std::string& display, unsigned long window);

// Makes the named atoms exist on the server, for clients that only look atoms up (as wlroots'
// X11 back end does for its windows' protocols and titles on a server no window manager ran on).
bool intern_atoms(const std::string& display, const std::vector<std::string>& names);

// Sets the server's resource database (what xrdb sets), say "Xft.dpi:\t144\n".
bool set_resources(const std::string& display, const std::string& resources);

// twm, a small reparenting window manager, on `display`; ok() once it manages the screen.
class WindowManager {
public:
    explicit WindowManager(const std::string& display);
    bool ok() const { return m_ok; }

private:
    TempDir m_folder;  // its configuration
    Process m_process;
    bool m_ok = false;
};

// A private Wayland compositor for end-to-end runs: weston with its X11 back end, nested in a
// private Xvfb of the output's size, so its output is the X screen: grabbed, and given the
// pointer and keys, through the X server.
#pragma once

#include "support/process.h"
#include "support/xserver.h"

#include <map>
#include <string>

class Weston {
public:
    // `runtime` is the clients' XDG_RUNTIME_DIR (mode 0700), where the socket appears.
    Weston(int width, int height, const std::string& runtime);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool ok() const { return m_ready; }
    const XServer& x() const { return m_x; }
    const std::string& socket() const { return m_socket; }
    const std::string& log() { return m_weston.error_output(); }

    // Ends the compositor at once, as a crash would; its clients lose their connection.
    void stop() { m_weston.kill(); }

    // The environment of a client of this compositor only: no X display.
    void add_client_environment(std::map<std::string, std::string>& env) const;

private:
    XServer m_x;
    Process m_weston;
    std::string m_runtime;
    std::string m_socket;
    bool m_ready = false;
};

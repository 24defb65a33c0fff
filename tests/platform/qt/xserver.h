// A private X server for a test: Xvfb on a display number of its own, ended with the test,
// and xdotool to type and click on it as a user would.
#pragma once

#include <string>
#include <vector>

class XServer {
public:
    XServer();   // starts Xvfb and waits (with a deadline) until it takes clients
    ~XServer();  // ends it
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !m_display.empty(); }
    const std::string& display() const { return m_display; }  // ":N"
    const std::string& error() const { return m_error; }

    // Runs xdotool with `arguments` against this display; true when it succeeded.
    bool xdotool(const std::vector<std::string>& arguments) const;

private:
    int m_pid = -1;
    std::string m_display;
    std::string m_error;
};

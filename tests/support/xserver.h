// A private X server (Xvfb) for end-to-end runs of the real programs, and a way to look at it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/process.h"

class XServer {
public:
    // Starts Xvfb on a free display, with any further `options` of its own; check ok().
    XServer(int width, int height, const std::vector<std::string>& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return !m_display.empty(); }
    const std::string& display() const { return m_display; }  // ":N"
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The whole screen as 0x00RRGGBB pixels, row by row; empty when it cannot be read.
    std::vector<std::uint32_t> grab() const;
    std::uint32_t pixel(const std::vector<std::uint32_t>& shot, int x, int y) const
    {
        return shot[static_cast<std::size_t>(y) * m_width + x];
    }

    // True once two grabs in a row are alike: what the programs drew has reached the screen
    // and they have gone idle. False when the screen keeps changing for `timeout`.
    bool settled(std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

    // Top-level windows that are mapped, with their geometry in screen coordinates.
    struct Window {
        unsigned long id;
        int x, y, width, height;
        std::string name;
    };
    std::vector<Window> mapped_windows() const;

    // Ends the server at once, as a crash would; clients lose their connection.
    void stop() { m_server.kill(); }

    // Runs xdotool against this display with the given arguments; true on exit status 0.
    bool xdotool(const std::vector<std::string>& args) const;

private:
    Process m_server;
    std::string m_display;
    int m_width;
    int m_height;
};

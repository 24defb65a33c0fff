// sway, a wlroots compositor, for end-to-end runs on Wayland with outputs the test controls:
// nested in a private Xvfb with its X11 back end, each output a window of the X server that
// takes the pointer and keys there, drawing without a GPU. It runs as the test user (sway
// refuses root). Outputs are added with `create_output`, changed with `output NAME ...` and
// unplugged by closing their window; what one shows is read back through the compositor
// (grim), in the output's own pixels whatever its scale.
#pragma once

#include "support/process.h"
#include "support/xserver.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What one output shows, 0x00RRGGBB row by row.
struct OutputShot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return pixels.empty(); }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// A binary PPM (P6, 8 bits a sample) read into pixels; empty when it is not one.
OutputShot decode_ppm(const std::string& data);

class Sway {
public:
    // sway with `outputs` outputs X11-1, X11-2 ... on an X screen of `width` x `height`, its
    // configuration `config` and its run-time folder `runtime` (made, given to the user);
    // check ok(), and why() when not.
    Sway(int width, int height, int outputs, const std::string& config, const std::string& runtime);
    Sway(const Sway&) = delete;
    Sway& operator=(const Sway&) = delete;

    bool ok() const { return m_ready; }
    std::string why();
    const XServer& x() const { return m_x; }
    const std::string& runtime() const { return m_runtime; }

    // Makes `env` a client's of this compositor: its socket, run-time folder and IPC socket, and
    // no X display.
    void add_client_environment(std::map<std::string, std::string>& env) const;
    // A client of its own (swaymsg, grim, swayidle): the user's environment, so made.
    std::map<std::string, std::string> client_environment() const;

    // A sway command (swaymsg); true when sway did it.
    bool command(const std::string& text) const;
    // The names of the outputs sway shows on, in its order.
    std::vector<std::string> outputs() const;
    // Closes the output's window, as unplugging its monitor would; sway drops the output.
    bool unplug(const std::string& output) const;
    // Puts the output's window at (x, y) of the X screen, so the pointer can be moved there;
    // its width, the output's in device pixels, or 0 when it was not placed.
    int place_window(const std::string& output, int x, int y) const;
    unsigned long window_of(const std::string& output) const;

    // What the output shows now; empty when it cannot be read (no such output).
    OutputShot grab(const std::string& output) const;

private:
    XServer m_x;
    std::string m_runtime;
    Process m_sway;
    bool m_ready = false;
};

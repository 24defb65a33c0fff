// The window a screen-saver daemon names for the show to draw in, read the way the X11 savers
// pass it: the XSCREENSAVER_WINDOW variable (hex "0x..." as one daemon writes it, decimal as
// another does), -root / --root for the root window, -window-id N / --window-id N (hex or
// decimal). An explicit -window-id wins over the variable, which wins over -root.
// Provides: SaverRequest, read_saver_request, parse_window_id.
// Not provided: whether the window exists (the screen asks the server once it runs).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SaverRequest {
    enum class Kind {
        none,     // no saver variable or argument: the show has a window of its own
        root,     // the root window of the display's screen
        window,   // the window `id`
        invalid,  // named, but not usable: `problem` says why, in words for the user
    };
    Kind kind = Kind::none;
    std::uint32_t id = 0;
    std::string problem;
};

// `variable` is the value of XSCREENSAVER_WINDOW, null when it is not set.
SaverRequest read_saver_request(int argc, char** argv, const char* variable);

// A window id: "0x" and hex digits, or decimal digits, all of the text, 1 up to 0xFFFFFFFF.
std::optional<std::uint32_t> parse_window_id(const std::string& text);

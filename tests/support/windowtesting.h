// Helpers for tests that drive real windows: pumping the message queue with a deadline,
// reading a window's surface, a class with a recording window procedure.
#pragma once

#include "platform/user/message.h"
#include "platform/user/window.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace windowtesting {

// Dispatches messages, those of a dialog through IsDialogMessage (its keyboard interface),
// until `done` holds or the time is up; true when it held.
bool pump_until(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));
void pump_pending();  // dispatches whatever is waiting, without waiting

// The pixel at surface (x, y) of the window, 0x00RRGGBB; 0xFFFFFFFF when out of range.
std::uint32_t surface_pixel(HWND hwnd, int x, int y);

struct Recorded {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

// A class "Recorder<n>" whose procedure appends every message to `log()` and then runs
// DefWindowProc (or `override_proc` when set, for one message number).
class RecordingClass {
public:
    explicit RecordingClass(HBRUSH background = reinterpret_cast<HBRUSH>(6), UINT style = 0);
    ~RecordingClass();
    const char* name() const { return m_name.c_str(); }
    static std::vector<Recorded>& log();
    static std::vector<UINT> messages_for(HWND hwnd);
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>& handler();  // runs before the default

private:
    std::string m_name;
};

}  // namespace windowtesting

// The running timers, for the message queue.
// Provides: take_due_timer, next_timer_due, kill_window_timers, now_ms.
// Not provided: anything a program calls; see timer.h.
#pragma once

#include "platform/user/winmsg.h"

#include <cstdint>
#include <optional>

namespace winuser {

std::int64_t now_ms();  // milliseconds of a steady clock since the window layer started

// Fills `msg` with WM_TIMER for the timer due first, if one is due at `now`.
bool take_due_timer(std::int64_t now, MSG* msg);
std::optional<std::int64_t> next_timer_due();
void kill_window_timers(HWND hwnd);

}  // namespace winuser

// Timers: periodic WM_TIMER messages to a window.
// Provides: SetTimer, KillTimer.
// Not provided: timer callbacks (TIMERPROC), timers without a window.
//
// Intervals are 32-bit milliseconds. Tick n of a timer falls due at n x interval after it was
// set, however long the handling of earlier ticks took; a tick that falls due while an
// earlier one is still waiting is skipped, so a stall is never followed by a burst. WM_TIMER
// is made only when no other message is waiting (wParam: the timer id).
#pragma once

#include "platform/wintypes.h"

using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

// Setting an id that runs already replaces its interval and restarts it from now. Returns the
// id (nonzero) or 0 when the window does not exist, the interval is 0, or a callback is given.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse_ms, TIMERPROC callback);
BOOL KillTimer(HWND hwnd, UINT id);

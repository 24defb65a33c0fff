// Keeping the screen awake while a window covers it.
// Provides: AwakeMethod, screen_awake_method (what holds the blanking off now).
// Not provided: power management beyond screen blanking (suspend, DPMS settings).
//
// The freedesktop screen-saver service on the session bus is asked to inhibit blanking when
// it is there (Inhibit / UnInhibit), else the desktop portal (Inhibit, then Close on its
// request); otherwise, on X11 only, the server's screen saver is reset every 30 seconds.
// Without a running session bus none is asked, so none is launched. The hold is released
// when the last covering window goes.
// screen.h's keep_screen_awake switches it.
#pragma once

namespace screen {

enum class AwakeMethod { none, session_bus, x11_reset, portal };

AwakeMethod screen_awake_method();

}  // namespace screen

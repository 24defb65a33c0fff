// Keeping the screen awake while a window covers it.
// Provides: AwakeMethod, screen_awake_method (which session-bus service holds the blanking
//   off now), DisplayHold, display_hold (what holds it off on the display itself).
// Not provided: power management beyond screen blanking (suspend, DPMS settings).
//
// Two holds, both taken while a covering window exists and both released when the last one
// goes, however it goes:
// - On the session bus, the freedesktop screen-saver service is asked to inhibit blanking when
//   it is there (Inhibit / UnInhibit), else the desktop portal (Inhibit, then Close on its
//   request). Without a running session bus none is asked, so none is launched.
// - On the display: on X11 the server's own screen saver is suspended (x11saver.h); on
//   Wayland each covering window's surface carries an idle inhibitor (idleinhibit.h).
// screen.h's keep_screen_awake switches them.
#pragma once

namespace screen {

enum class AwakeMethod { none, session_bus, portal };
AwakeMethod screen_awake_method();

enum class DisplayHold { none, x11_suspended, x11_reset, wayland_inhibit };
DisplayHold display_hold();

}  // namespace screen

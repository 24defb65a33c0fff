// Whether a session bus is there to ask, decided without touching it: the bus library, asked
// for a session bus that has no address, launches one of its own (X11 autolaunch), which then
// outlives the program. Only a bus the desktop already runs may be used.
// Provides: session_bus_present, never_launch_a_session_bus.
#pragma once

namespace screen {

// DBUS_SESSION_BUS_ADDRESS is set (and not to autolaunch), or $XDG_RUNTIME_DIR/bus is a socket.
bool session_bus_present();

// When no session bus runs, points the bus library at an address that cannot exist, so that
// nothing in the program (Qt's accessibility bridge asks for the bus as windows show) makes it
// launch one. Called before Qt starts; the program starts no processes that could miss it.
void never_launch_a_session_bus();

}  // namespace screen

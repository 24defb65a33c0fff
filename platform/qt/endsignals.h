// Ending on SIGTERM, SIGINT and SIGHUP, as screen-saver daemons stop their savers (platform/qt
// only). The handler only notes the signal; the loop then calls the program's ending, and a
// process that has not ended 400 ms after the signal is ended by SIGALRM, so a saver never
// outlives its daemon's request, whatever it was doing. Once it reaches exit on its own the
// alarm is off: it is on its way out.
// Provides: end_on_signals.
#pragma once

namespace screen {

// Once the screen runs; `end` runs in the loop, once.
void end_on_signals(void (*end)());

}  // namespace screen

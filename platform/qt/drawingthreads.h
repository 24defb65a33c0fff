// The worker threads that Qt's own drawing hands its work to and then waits for.
// Provides: prepare_drawing_threads.
// Not provided: threads of the programs' own (they have none).
//
// Qt splits large fills, conversions and scalings over its global thread pool and waits for
// the pieces; a pool thread that cannot be started (a memory limit, a limit on threads) would
// leave that wait without end. So the pool is made complete before the first window: two
// threads with small stacks, started at once and never retired. Afterwards Qt never needs to
// start another, and every wait of its drawing has a thread that answers it. The toolkit's
// other threads (its X event reader, its bus connection) get small stacks too, so that they
// can still be started where memory is scarce.
#pragma once

#include "platform/refusal.h"

namespace screen {

// Before the toolkit starts. Refused when not one pool thread can be started.
Result<void> prepare_drawing_threads();

}  // namespace screen

// Waiting until the display server holds what the windows have drawn.
// Provides: sync_with_server.
// Not provided: anything the programs call; the benchmarks count a frame once the server has
//   it, not once a repaint is scheduled.
#pragma once

// Delivers the pending repaints (so each window's backing store is flushed to the server),
// then makes one round trip to an X server, which has handled every request before it
// answers. False when the screen is not an X server (the repaints are still delivered).
bool sync_with_server();

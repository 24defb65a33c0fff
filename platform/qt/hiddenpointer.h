// The pointer's look while it is hidden over a window (platform/qt only).
// Provides: hidden_pointer.
//
// On X11 that is Qt's blank cursor. On Wayland, Qt (6.4) asks the compositor to hide the
// pointer only when the seat's cursor shape changes: a window whose blank cursor was set
// before the pointer first entered it never sends the request, and compositors that keep
// their own arrow until a client sets one (sway) go on showing it. A cursor of one clear
// pixel is sent on every entry, and shows nothing.
#pragma once

#include <QCursor>

namespace screen {

QCursor hidden_pointer();

}  // namespace screen

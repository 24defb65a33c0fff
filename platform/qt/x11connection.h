// Qt's own connection to the X server, for the few requests made past Qt (platform/qt only).
// Provides: x11_connection, x11_display.
#pragma once

struct xcb_connection_t;
struct _XDisplay;

namespace screen {

// Null when Qt is not running on the xcb platform.
xcb_connection_t* x11_connection();
_XDisplay* x11_display();

}  // namespace screen

// Windows of one size: the window system is told so, and a maximize or fullscreen request
// that comes anyway is answered without ending the program.
// Provides: hold_fixed_size.
// Not provided: a size that follows the window's contents (call it again with the new size).
//
// On X11 Qt's own fixed size is what the window manager needs: WM_NORMAL_HINTS with
// min = max. Under Wayland Qt 6.4 tells the compositor the size without the frame it draws
// itself, and clamps every configure to the fixed size, so a maximized configure is answered
// with the wrong window geometry and the compositor ends the connection. There the window
// keeps no size limit of Qt's: the xdg_toplevel is told min = max = its size with the frame,
// a maximized or fullscreen configure is taken at the size it names and answered at once with
// a request for the normal state, and in the normal state the window returns to its size.
#pragma once

#include <QSize>

class QWidget;

namespace screen {

void hold_fixed_size(QWidget* window, QSize size);

}  // namespace screen

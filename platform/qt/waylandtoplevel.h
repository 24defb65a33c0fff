// The few xdg_toplevel requests the screen layer sends itself, beside Qt's Wayland platform.
// Provides: tell_toplevel_size_limits, ask_toplevel_normal.
// Not provided: anything on other platforms (the calls then do nothing and say so).
#pragma once

#include <QSize>

class QWindow;

namespace screen {

// min = max = `size` (window geometry, frame included) for the window's xdg_toplevel; false
// when the window has none (not under Wayland, not yet shown).
bool tell_toplevel_size_limits(QWindow* window, QSize size);

// Asks the compositor to end a maximized and a fullscreen state, leaving the window as it is
// until the compositor's configure comes (Qt's own request would shrink it at once, breaking
// the state it has acknowledged); false when the window has no xdg_toplevel.
bool ask_toplevel_normal(QWindow* window, bool maximized, bool fullscreen);

}  // namespace screen

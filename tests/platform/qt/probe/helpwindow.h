// The help window as the Qt screen shows it, for tests of the window layer's help service.
// Provides: help_window_open, help_window_id, help_window_title, help_window_text,
//   help_window_has_parent, help_window_frame, help_window_screen, press_in_help_window.
// Not provided: the page's links or history.
#pragma once

#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"

#include <cstdint>
#include <string>

namespace probe {

bool help_window_open();           // a help window is shown
std::uintptr_t help_window_id();   // which one; 0 when none is shown
std::string help_window_title();
std::string help_window_text();    // the page as plain text
bool help_window_has_parent();
Box help_window_frame();           // on the screen, frame included
Box help_window_screen();          // the free area of the screen it is on
void press_in_help_window(Key key);

}  // namespace probe

// The Qt screen as the window layer sees it: platform/user's screen interface over Qt.
// Provides: qt_screen, install_qt_screen.
// Not provided: starting Qt before the first window needs it (start() does it then).
#pragma once

#include "platform/user/port/screen.h"

port::Screen& qt_screen();
void install_qt_screen();  // by the programs' entry point before WinMain, and by Qt tests

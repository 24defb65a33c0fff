// The program's entry point, called by main() of platform_winmain.
// Provides: the WinMain declaration.
// Not provided: the command line (always empty), a previous instance (always 0).
#pragma once

#include "platform/user/window.h"

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

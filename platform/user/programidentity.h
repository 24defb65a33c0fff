// Who a program is, for its command line and for the desktop: each program defines one
// beside its WinMain, and main() of platform_winmain reads it.
// Provides: ProgramIdentity, program_identity.
#pragma once

struct ProgramIdentity {
    const char* name;     // the executable's name: the X class, the Wayland app id, the
                          // desktop entry's name and the prefix of every message
    const char* version;  // the project's version
    const char* summary;  // what the program does, in a line or two of --help
    // Answers the X screen savers' ways of naming a window to draw in (XSCREENSAVER_WINDOW,
    // -root, -window-id); a program that is no screen saver ignores them.
    bool screen_saver = false;
};

extern const ProgramIdentity program_identity;

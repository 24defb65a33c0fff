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
    // Offers its accessible tree to every AT-SPI client whenever an accessibility bus runs,
    // as other toolkits do, not only once a screen reader says on the bus that it runs: a
    // program with controls (magnifiers, braille and switch tools, scripted clients often do
    // not say so).
    bool tree_for_every_client = false;
};

extern const ProgramIdentity program_identity;

// The help engine's stand-in: a help file shown in a window of its own.
// Provides: HELP_* commands, WinHelp, show_help_from.
// Not provided: topics, keywords, context numbers, macros; every command but HELP_QUIT opens
//   the file at its start, its contents.
//
// "name.hlp" is the page name.html in the data folder (platform/user/helpfile.h). The window
// is modeless and independent of the caller's: WinHelp returns at once and the caller stays
// usable. One help window serves all calls; a second call shows the new page in it.
#pragma once

#include "platform/user/window.h"

#include <string>

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_KEY = 0x0101;

// TRUE when the page is shown (or, for HELP_QUIT, the window closed). A missing page or a
// name that is not a bare file name shows a window saying the help file could not be found,
// and gives FALSE.
BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, DWORD data);

// WinHelp with the pages of `folder` instead of the data folder; the window opens beside
// `owner`'s.
BOOL show_help_from(const std::string& folder, LPCSTR file, UINT command, HWND owner = nullptr);

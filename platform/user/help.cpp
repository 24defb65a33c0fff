/*
 * Answers a help call by looking up the page and handing it to the screen, or by having the screen
 * show a message.
 */
#include "platform/user/help.h"

#include "platform/kernel/datafolder.h"
#include "platform/user/helpfile.h"
#include "platform/user/port/screen.h"

#include <cstring>

BOOL show_help_from(const std::string& folder, LPCSTR file, UINT command, HWND owner)
{
    if (command == HELP_QUIT) {
        port::the_screen().close_help();
        return TRUE;
    }
    const HelpFileLookup page = find_help_file(file, folder);
    if (page.ok && port::the_screen().show_help_page(page.path, owner))
        return TRUE;
    // A name without a zero in its first 260 characters is cut there. A page that was found but
    // that the screen did not show ends here too.
    const std::string name = file ? std::string(file, strnlen(file, 260)) : std::string();
    port::the_screen().show_help_message("Help", "The help file \"" + name + "\" could not be found.", owner);
    return FALSE;
}

BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, DWORD)
{
    return show_help_from(data_folder(), file, command, hwnd);
}

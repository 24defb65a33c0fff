#include "platform/user/help.h"

#include "platform/kernel/datafolder.h"
#include "platform/qt/helpviewer.h"
#include "platform/user/helpfile.h"

#include <cstring>

BOOL show_help_from(const std::string& folder, LPCSTR file, UINT command, HWND owner)
{
    if (command == HELP_QUIT) {
        help_viewer_close();
        return TRUE;
    }
    const HelpFileLookup page = find_help_file(file, folder);
    if (page.ok && help_viewer_show_page(page.path, owner))
        return TRUE;
    const std::string name = file ? std::string(file, strnlen(file, 260)) : std::string();
    help_viewer_show_message("Help", "The help file \"" + name + "\" could not be found.", owner);
    return FALSE;
}

BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, DWORD)
{
    return show_help_from(data_folder(), file, command, hwnd);
}

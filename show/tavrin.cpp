// The show program's entry point and application object.
#include "platform/user/programidentity.h"
#include "show/tavrinapp.h"

// Describes the show program and runs it, with the application's Status as WinMain's result.
const ProgramIdentity program_identity{
    .name = "tavrin",
    .version = TAVRIN_VERSION,
    .summary = "Shows the pictures chosen with tavrcfg full screen, one after another;\n"
               "any key it receives (F10, Alt and Alt with a letter too) or a left click ends\n"
               "the show. Keys the desktop keeps for itself never reach it.",
    .screen_saver = true};

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    TavrinApp App("Tavrin", hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    // Overrides the caller's nCmdShow, already passed to the constructor; set before Run so that
    // the show runs with the maximized command.
    App.nCmdShow = SW_SHOWMAXIMIZED;
    App.Run();
    return App.Status;
}

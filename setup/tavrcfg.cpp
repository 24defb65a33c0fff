// The setup program's entry point and application object.
#include "platform/user/programidentity.h"
#include "setup/tsetupapplication.h"

// Names the setup program and runs its dialog: WinMain builds the application object, runs it and
// returns its Status as the result.
const ProgramIdentity program_identity{
    .name = "tavrcfg",
    .version = TAVRIN_VERSION,
    .summary = "The setup dialog of the tavrin picture show: chooses its pictures and\n"
               "the delay between them, and stores them for the next show.",
    .tree_for_every_client = true};

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    TSetupApplication DlgApp("Setup", hInstance, hPrevInstance, lpszCmdLine, nCmdShow);
    DlgApp.Run();
    // Read after Run, so it includes whatever the run left there.
    return DlgApp.Status;
}

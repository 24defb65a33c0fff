// The setup program's entry point and application object.
#include "setup/tsetupapplication.h"

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    TSetupApplication DlgApp("Setup", hInstance, hPrevInstance, lpszCmdLine, nCmdShow);
    DlgApp.Run();
    return DlgApp.Status;
}

// The show program's entry point and application object.
#include "show/tavrinapp.h"

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    TavrinApp App("Tavrin", hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    App.nCmdShow = SW_SHOWMAXIMIZED;
    App.Run();
    return App.Status;
}

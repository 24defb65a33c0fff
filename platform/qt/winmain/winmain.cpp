// The programs' main(): the Qt screen is installed under the window layer and starts (when a display is configured), then the program's
// WinMain runs with the normal show command. The command line is the program's, unused by
// both programs and never handed to Qt. Without a screen WinMain still runs: creating its
// main window fails, and the framework says why.
#include "platform/qt/qtscreen.h"
#include "platform/user/winmain.h"

namespace {

// The program's one module; any nonzero value names it.
HINSTANCE const program_instance = reinterpret_cast<HINSTANCE>(1);

}  // namespace

int main(int, char**)
{
    install_qt_screen();
    std::string why;
    qt_screen().start(&why);  // a failure shows when the main window cannot be made
    static char command_line[] = "";
    const int status = WinMain(program_instance, nullptr, command_line, SW_SHOWNORMAL);
    return status & 0xFF;  // a 16-bit status as an exit code: -3 is 253
}

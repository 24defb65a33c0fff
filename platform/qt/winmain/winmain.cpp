// The programs' main(): --help and --version are answered first, without a display; then the
// Qt screen is installed under the window layer and starts, and the program's WinMain runs
// with the normal show command. The command line is otherwise unused by both programs and
// never handed to Qt. When the screen cannot start the program says why and ends with the
// status of a main window that could not be made.
#include "platform/kernel/errorstream.h"
#include "platform/kernel/programname.h"
#include "platform/qt/appidentity.h"
#include "platform/qt/qtscreen.h"
#include "platform/qt/winmain/commandline.h"
#include "platform/user/winmain.h"

#include <string>

namespace {

// The program's one module; any nonzero value names it.
HINSTANCE const program_instance = reinterpret_cast<HINSTANCE>(1);

constexpr int no_main_window = 253;  // the framework's status -3 as an exit code

}  // namespace

int main(int argc, char** argv)
{
    const CommandLineAction action = read_command_line(argc, argv);
    if (action != CommandLineAction::run)
        return answer_command_line(action, program_identity);

    ignore_broken_pipes();
    set_program_name(program_identity.name);
    screen::set_application_identity(program_identity.name);
    install_qt_screen();
    std::string why;
    if (!qt_screen().start(&why)) {
        write_error_line(std::string(program_identity.name) + ": " + why);
        return no_main_window;
    }
    static char command_line[] = "";
    const int status = WinMain(program_instance, nullptr, command_line, SW_SHOWNORMAL);
    return status & 0xFF;  // a 16-bit status as an exit code: -3 is 253
}

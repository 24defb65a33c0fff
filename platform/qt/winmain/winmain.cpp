// The programs' main(): --help and --version are answered first, without a display; then the
// Qt screen is installed under the window layer and starts, and the program's WinMain runs
// with the normal show command. A program that is a screen saver reads the saver's window
// from the command line and XSCREENSAVER_WINDOW; a window that cannot be drawn in ends it with
// status 1 before anything is drawn. The command line is otherwise unused by both programs
// and never handed to Qt. When the screen cannot start the program says why and ends with
// the status of a main window that could not be made.
#include "platform/kernel/errorstream.h"
#include "platform/kernel/programname.h"
#include "platform/qt/appidentity.h"
#include "platform/qt/atspiselection.h"
#include "platform/qt/qtscreen.h"
#include "platform/qt/saverwindow.h"
#include "platform/qt/showrole.h"
#include "platform/qt/winmain/commandline.h"
#include "platform/qt/winmain/saverrequest.h"
#include "platform/user/winmain.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

// The program's one module; any nonzero value names it.
HINSTANCE const program_instance = reinterpret_cast<HINSTANCE>(1);

constexpr int no_main_window = 253;  // the framework's status -3 as an exit code
constexpr int unusable_saver_window = 1;

// False when the program was named a saver's window it cannot use.
bool read_saver_role(int argc, char** argv)
{
    if (!program_identity.screen_saver)
        return true;
    const SaverRequest saver = read_saver_request(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    switch (saver.kind) {
    case SaverRequest::Kind::none: return true;
    case SaverRequest::Kind::root: screen::enter_saver_role({true, 0}); return true;
    case SaverRequest::Kind::window: screen::enter_saver_role({false, saver.id}); return true;
    case SaverRequest::Kind::invalid: break;
    }
    write_error_line(std::string(program_identity.name) + ": " + saver.problem);
    return false;
}

// Memory that runs out under a limit, where the toolkit cannot go on, ends the program with a
// line in its own words and status 1 rather than with an abort.
[[noreturn]] void end_for_lack_of_memory()
{
    bool memory = false;
    try {
        if (std::exception_ptr pending = std::current_exception())
            std::rethrow_exception(pending);
    } catch (const std::bad_alloc&) {
        memory = true;
    } catch (...) {  // any other: told as it is below
    }
    char line[160];  // nothing allocated: the memory may be gone
    std::snprintf(line, sizeof line, "%s: %s", program_identity.name,
                  memory ? "not enough memory to go on" : "an unexpected error ended the program");
    write_error_line(line);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLineAction action = read_command_line(argc, argv);
    if (action != CommandLineAction::run)
        return answer_command_line(action, program_identity);

    ignore_broken_pipes();
    std::set_terminate(end_for_lack_of_memory);
    if (!read_saver_role(argc, argv))
        return unusable_saver_window;
    set_program_name(program_identity.name);
    screen::set_application_identity(program_identity.name);
    if (program_identity.tree_for_every_client)
        screen::offer_tree_to_every_client();
    install_qt_screen();
    const auto say = [&](const Refusal& refusal) {
        write_error_line(std::string(program_identity.name) + ": " + refusal.reason());
    };
    if (const Result<void> started = qt_screen().start(); !started.ok()) {
        say(started.refusal());
        return no_main_window;
    }
    if (screen::show_role() == screen::ShowRole::saver) {
        if (const Result<void> opened = screen::open_saver_window(); !opened.ok()) {
            say(opened.refusal());
            return unusable_saver_window;
        }
    }
    static char command_line[] = "";
    const int status = WinMain(program_instance, nullptr, command_line, SW_SHOWNORMAL);
    return status & 0xFF;  // a 16-bit status as an exit code: -3 is 253
}

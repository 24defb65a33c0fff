/*
 * Decides from the arguments whether the program runs or only answers, and prints that answer.
 * read_command_line has no effects of its own; answer_command_line takes its result and turns a
 * failed write into exit status 1. It expects help or version: any action but version prints the
 * usage.
 */
#include "platform/qt/winmain/commandline.h"

#include <cstdio>
#include <cstring>

CommandLineAction read_command_line(int argc, char** argv)
{
    // argv[0] is the program's name, so the search starts at 1. Only the exact spelling counts,
    // and with "--version --help" the version is printed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return CommandLineAction::help;
        if (std::strcmp(argv[i], "--version") == 0)
            return CommandLineAction::version;
    }
    return CommandLineAction::run;
}

int answer_command_line(CommandLineAction action, const ProgramIdentity& identity)
{
    if (action == CommandLineAction::version) {
        std::printf("%s %s\n", identity.name, identity.version);
    } else if (identity.screen_saver) {
        // The saver options are described here but read by read_saver_request, so a change to
        // either has to be made in both.
        std::printf("Usage: %s [--help | --version | --root | --window-id ID]\n%s\n\n"
                    "  --help            print this usage and exit\n"
                    "  --version         print the name and version and exit\n"
                    "  -root, --root     run as a screen saver: draw into the root window, or\n"
                    "                    into the window XSCREENSAVER_WINDOW names\n"
                    "  -window-id ID, --window-id ID\n"
                    "                    run as a screen saver: draw into the window ID\n"
                    "                    (hex 0x... or decimal)\n\n"
                    "With XSCREENSAVER_WINDOW set to a window id, as X screen savers and lockers\n"
                    "set it, the show runs as a screen saver in that window. As a screen saver it\n"
                    "makes no window of its own, leaves keys and clicks to the screen saver, and\n"
                    "ends on SIGTERM, SIGINT or SIGHUP or when the window goes away.\n"
                    "Any other argument is ignored.\n",
                    identity.name, identity.summary);
    } else {
        std::printf("Usage: %s [--help | --version]\n%s\n\n"
                    "  --help     print this usage and exit\n"
                    "  --version  print the name and version and exit\n\n"
                    "Any other argument is ignored.\n",
                    identity.name, identity.summary);
    }
    // a full disk or a closed pipe must not pass for an answer given
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // printf only fills a buffer in many cases, so an error may show first at the flush;
        // ferror also catches one from an earlier write. The message goes to stderr because stdout
        // is what failed.
        std::fprintf(stderr, "%s: cannot write to standard output\n", identity.name);
        return 1;
    }
    return 0;
}

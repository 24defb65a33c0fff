#include "platform/qt/winmain/commandline.h"

#include <cstdio>
#include <cstring>

CommandLineAction read_command_line(int argc, char** argv)
{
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
    } else {
        std::printf("Usage: %s [--help | --version]\n%s\n\n"
                    "  --help     print this usage and exit\n"
                    "  --version  print the name and version and exit\n\n"
                    "Any other argument is ignored.\n",
                    identity.name, identity.summary);
    }
    // a full disk or a closed pipe must not pass for an answer given
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", identity.name);
        return 1;
    }
    return 0;
}

// The programs' command line: --help and --version are answered before anything touches the
// display; every other argument is ignored, as the programs always ignored their command line.
// Provides: CommandLineAction, read_command_line, answer_command_line.
#pragma once

#include "platform/user/programidentity.h"

enum class CommandLineAction { run, help, version };

// The first --help or --version decides; anything else (a file name from a desktop entry, an
// option of another program) leaves the program to run as usual.
CommandLineAction read_command_line(int argc, char** argv);

// Prints the usage or the version on standard output: the exit status, 0 once it is written.
int answer_command_line(CommandLineAction action, const ProgramIdentity& identity);

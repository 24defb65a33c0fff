// The running program's own name, as its messages on standard error begin.
// Provides: set_program_name, program_name.
// Not provided: the executable's path (see datafolder.h for where its data lies).
#pragma once

void set_program_name(const char* name);  // by the entry point; the text must outlive the run
const char* program_name();               // null until the entry point has named the program

// Lines on standard error that never hold the program up and never end it.
// Provides: ignore_broken_pipes, write_error_line, error_lines_left_out.
// Not provided: formatting (callers format the line), standard output.
//
// Standard error may be a pipe that nobody reads, or one whose reader has gone. A line that
// does not fit at once (the pipe is full) is left out rather than waited for; the next line
// that fits is preceded by one line saying how many were left out. A reader that has gone
// makes writes fail with EPIPE, which is ignored on purpose: once SIGPIPE is ignored the
// program simply goes on without its messages.
#pragma once

#include <string_view>

// SIGPIPE ignored for the whole process: by the entry point, before anything is written.
void ignore_broken_pipes();

// Writes `line` and a line end as one write, or leaves it out when standard error cannot
// take it now. A line longer than a pipe takes at once (4096 bytes) is cut to fit.
void write_error_line(std::string_view line);

// Lines left out since the last one that could be told.
long error_lines_left_out();

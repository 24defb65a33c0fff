// What the program benchmarks share: a drive C: of their own and the message pump.
#pragma once

#include <string>

// Makes a temporary folder holding a Windows directory (XDG_CONFIG_HOME points there) whose
// drive map names <root>/c as drive C:, and returns the root. The DOS state starts afresh.
std::string make_bench_drive();
void remove_bench_drive(const std::string& root);

// Dispatches every waiting message.
void pump_messages();

// What the benchmarks that measure fresh processes share: this program run again as a child
// with other arguments.
#pragma once

#include "bench/spread.h"

#include <optional>
#include <string>
#include <vector>

// Runs this very program with `args` in a fresh process and returns what it printed on its
// standard output; none when it could not run or did not exit with status 0.
std::optional<std::string> run_self(const std::vector<std::string>& args);

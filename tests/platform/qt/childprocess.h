// Running a program as a child process with an environment of the test's choosing.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ChildResult {
    bool finished = false;  // false: killed at the deadline
    int exit_code = -1;     // -1 when it ended by a signal
    std::string out;
    std::string err;
};

// Runs `program` with exactly `environment` ("NAME=value" entries), waiting at most `timeout`.
ChildResult run_child(const std::string& program, const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20));

// The test's own environment without the named variables.
std::vector<std::string> environment_without(const std::vector<std::string>& names);

// The folder the test executables are in.
std::string test_bin_folder();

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

struct RunningChild {
    int pid = -1;
    int out = -1;
    int err = -1;
};

enum class ChildErrors { kept, discarded };

// Starts `program` with exactly `environment`; then finish_child waits for it at most
// `timeout`, killing it at the deadline. A long-running child whose standard error nobody
// reads (a server) should discard it, or it stops when the pipe fills.
RunningChild start_child(const std::string& program, const std::vector<std::string>& environment,
                         const std::vector<std::string>& arguments = {},
                         ChildErrors errors = ChildErrors::kept);
ChildResult finish_child(RunningChild& child, std::chrono::milliseconds timeout);
// What the child has written to standard output so far (appended to `out`).
void read_child_output(RunningChild& child, std::string& out);

// Runs `program` with exactly `environment` ("NAME=value" entries), waiting at most `timeout`.
ChildResult run_child(const std::string& program, const std::vector<std::string>& environment,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20),
                      const std::vector<std::string>& arguments = {});

// The test's own environment without the named variables.
std::vector<std::string> environment_without(const std::vector<std::string>& names);

// The folder the test executables are in.
std::string test_bin_folder();

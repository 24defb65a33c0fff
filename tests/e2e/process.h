// Child processes for end-to-end tests: started with a chosen environment, waited for with a
// deadline, killed when the test is done with them.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Process {
public:
    Process() = default;
    ~Process();  // kills a child that is still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts `argv` with exactly `env` as its environment; standard input is /dev/null,
    // standard error is captured (read it with error_output() once the child has ended).
    // `extra_fd`, when >= 0, stays open in the child under the same number.
    bool start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               int extra_fd = -1);
    bool running();
    // The exit status once the child has ended within `timeout`; none when it has not
    // (still running) or was killed by a signal.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    bool signalled() const { return m_signalled; }
    void kill();
    const std::string& error_output();
    int pid() const { return m_pid; }

private:
    void collect(int status);
    int m_pid = -1;
    int m_stderr = -1;
    bool m_done = false;
    bool m_signalled = false;
    int m_status = -1;
    std::string m_error;
};

// The environment a program sees in these tests: PATH and the given variables only.
std::map<std::string, std::string> base_environment();
std::string build_dir();   // TAVRIN_BUILD_DIR
std::string source_dir();  // TAVRIN_SOURCE_DIR

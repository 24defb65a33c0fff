// Child processes for tests: started with a chosen environment, their output captured while
// they run, waited for with a deadline, killed when the test is done with them (and when the
// test process itself dies).
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Where a child's standard output or error goes.
enum class Stream {
    inherited,  // the test's own
    captured,   // read with output() / error_output()
    discarded,  // /dev/null: a long-running child whose output nobody reads (a server)
    unread,     // a pipe the test holds open and never reads: it fills up
    reader_gone,  // a pipe whose reading end is closed as soon as the child starts
};

class TestUser;

struct Streams {
    Stream out = Stream::inherited;
    Stream err = Stream::captured;
};

class Process {
public:
    Process() = default;
    ~Process();  // kills a child that is still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts `argv` with exactly `env` as its environment; standard input is /dev/null.
    // With a `user`, the child runs as that user. False when the program cannot be started.
    bool start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               Streams streams = {}, const TestUser* user = nullptr);
    bool running();
    // The exit status once the child has ended within `timeout`; none when it has not
    // (still running) or was killed by a signal.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    // For a failure's message: "still running", "exit status 2", "ended by signal 14 (Alarm clock)".
    std::string how_it_ended();
    void kill();
    // What the child has written so far to a captured stream.
    const std::string& output();
    const std::string& error_output();
    int pid() const { return m_pid; }
    // Bytes waiting in the unread standard error pipe (0 when there is none).
    int unread_error_bytes() const;

private:
    void collect(int status);
    void drain();
    int m_pid = -1;
    int m_stdout = -1;
    int m_stderr = -1;
    int m_unread[2] = {-1, -1};  // reading ends of unread streams, closed with the child
    bool m_done = false;
    int m_signal = 0;  // the signal that ended it, 0 for none
    int m_status = -1;
    std::string m_output;
    std::string m_error;
};

// A run of a program to its end, both streams captured, killed at the deadline.
struct RunResult {
    bool finished = false;  // false: not started, or killed at the deadline
    int exit_code = -1;     // -1 when it did not exit by itself
    std::string out;
    std::string err;
};
RunResult run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
              std::chrono::milliseconds timeout = std::chrono::seconds(20),
              const TestUser* user = nullptr);

// The environment a program sees in these tests: PATH and the given variables only.
std::map<std::string, std::string> base_environment();
// The test's own environment without the named variables.
std::map<std::string, std::string> environment_without(const std::vector<std::string>& names);
std::string build_dir();   // TAVRIN_BUILD_DIR
std::string source_dir();  // TAVRIN_SOURCE_DIR
std::string test_bin_folder();  // the folder the running test executable is in

// Lines on standard error from a child process whose standard error is a pipe: full and
// unread, or without a reader at all. The child never waits and never dies of it.
#include "platform/kernel/errorstream.h"
#include "platform/kernel/programname.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int lines_written = 10000;  // some 90 KiB: more than a pipe holds

std::string read_all(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

int count_of(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Starts `body` in a child whose standard error is `error_end`; a child that blocks is ended
// by its alarm.
template <typename Body>
pid_t start_child(int error_end, Body body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        ::dup2(error_end, 2);
        ignore_broken_pipes();
        set_program_name("probe");
        _exit(body());
    }
    return child;
}

// The child's exit status, or -1 when a signal ended it.
int status_of(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lines written one by one, or held and written several at a time: either way whole lines in
// their order, then the count of those left out.
class ErrorStreamFull : public ::testing::TestWithParam<bool> {};

TEST_P(ErrorStreamFull, a_full_pipe_leaves_lines_out_and_the_next_line_that_fits_says_how_many)
{
    const bool held = GetParam();
    int error_pipe[2], ready[2], resume[2];
    ASSERT_EQ(::pipe(error_pipe), 0);
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const pid_t child = start_child(error_pipe[1], [&] {
        {
            std::optional<HeldErrorLines> holding;
            if (held)
                holding.emplace();
            for (int i = 0; i < lines_written; ++i)
                write_error_line("line " + std::to_string(i));
        }
        const long left_out = error_lines_left_out();
        char byte = 1;
        [[maybe_unused]] ssize_t done = ::write(ready[1], &byte, 1);
        done = ::read(resume[0], &byte, 1);  // until the parent has read the pipe
        write_error_line("after");
        return left_out > 0 && error_lines_left_out() == 0 ? 0 : 1;
    });
    for (int fd : {error_pipe[1], ready[1], resume[0]})
        ::close(fd);  // the child's ends: a child that dies then reads as an end
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child never finished its lines";
    ::fcntl(error_pipe[0], F_SETFL, O_NONBLOCK);
    std::string said = read_all(error_pipe[0]);  // what the full pipe held
    ::fcntl(error_pipe[0], F_SETFL, 0);
    ASSERT_EQ(::write(resume[1], &byte, 1), 1);
    said += read_all(error_pipe[0]);  // the rest, until the child ends
    for (int fd : {error_pipe[0], ready[0], resume[1]})
        ::close(fd);
    EXPECT_EQ(status_of(child), 0) << "the child blocked, died, or counted wrong";
    const int kept = count_of(said, "line ");
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, lines_written);
    const std::string note = "probe: " + std::to_string(lines_written - kept)
        + " message lines left out: standard error was full\nafter\n";
    EXPECT_NE(said.find(note), std::string::npos) << said.substr(said.size() > 200 ? said.size() - 200 : 0);
    std::string first_kept;
    for (int i = 0; i < kept; ++i)
        first_kept += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(said.compare(0, first_kept.size(), first_kept), 0) << "lines cut, mixed or out of order";
}

INSTANTIATE_TEST_SUITE_P(OneByOneOrHeld, ErrorStreamFull, ::testing::Bool(),
                         ::testing::PrintToStringParamName());

TEST(ErrorStream, a_reader_that_went_away_neither_holds_nor_ends_the_writer)
{
    int error_pipe[2];
    ASSERT_EQ(::pipe(error_pipe), 0);
    ::close(error_pipe[0]);
    const pid_t child = start_child(error_pipe[1], [] {
        for (int i = 0; i < 10; ++i)
            write_error_line("nobody reads this");
        return 0;
    });
    ::close(error_pipe[1]);
    EXPECT_EQ(status_of(child), 0) << "ended by SIGPIPE or blocked";
}

}  // namespace

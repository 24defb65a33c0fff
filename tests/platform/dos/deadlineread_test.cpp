#include "platform/dos/deadlineread.h"

#include "support/files.h"
#include "support/stalledmount.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using dos::ReadOutcome;
using dos::read_before_deadline;

// Bytes that differ at every position, across several chunks.
std::string pattern_bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST(DeadlineRead, regular_file_reads_byte_for_byte_from_any_offset)
{
    TempDir temp;
    const std::size_t size = dos::read_chunk * 3 + 123;
    const std::string bytes = pattern_bytes(size);
    write_file(temp / "file", bytes);
    const int fd = ::open((temp / "file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const struct {
        const char* name;
        std::int64_t offset;
        std::size_t count;
        long expected;
    } cases[] = {
        {"whole file", 0, size, static_cast<long>(size)},
        {"from the middle, across chunks", 1000, dos::read_chunk * 2, long(dos::read_chunk * 2)},
        {"asking past the end", static_cast<std::int64_t>(size) - 10, 100, 10},
        {"at the end", static_cast<std::int64_t>(size), 100, 0},
        {"nothing asked", 5, 0, 0},
    };
    for (const auto& row : cases) {
        std::vector<char> buffer(row.count + 1, '\x55');
        const dos::DeadlineRead got = read_before_deadline(fd, buffer.data(), row.count, row.offset);
        EXPECT_EQ(got.outcome, ReadOutcome::done) << row.name;
        ASSERT_EQ(got.count, row.expected) << row.name;
        EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(got.count)),
                  bytes.substr(static_cast<std::size_t>(row.offset), row.expected))
            << row.name;
        EXPECT_EQ(buffer[row.count], '\x55') << row.name << ": written past the count";
    }
    ::close(fd);
}

// A pipe nobody writes to stands for a file system that stopped answering: the read gives
// up at the limit, counts what did arrive, and the next read is served by a fresh helper.
TEST(DeadlineRead, stalled_source_gives_up_at_the_limit_and_keeps_what_arrived)
{
    int stalled[2];
    ASSERT_EQ(::pipe(stalled), 0);
    ASSERT_EQ(::write(stalled[1], "BM", 2), 2);
    char buffer[64] = {};
    const dos::DeadlineRead got = read_before_deadline(stalled[0], buffer, sizeof buffer, 0, 50ms);
    EXPECT_EQ(got.outcome, ReadOutcome::timed_out);
    EXPECT_EQ(got.count, 2);
    EXPECT_EQ(std::string(buffer, 2), "BM");

    TempDir temp;
    write_file(temp / "file", "after the stall");
    const int fd = ::open((temp / "file").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Out of the page cache where the file system allows it, so this read too needs a helper.
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    const dos::DeadlineRead after = read_before_deadline(fd, buffer, sizeof buffer, 0);
    EXPECT_EQ(after.outcome, ReadOutcome::done);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(after.count)), "after the stall");
    ::close(fd);

    // The stalled helper finishes into its own buffer once the source answers.
    ::close(stalled[1]);
    ::close(stalled[0]);
}

TEST(DeadlineRead, many_stalled_sources_are_refused_without_another_wait)
{
    std::vector<std::array<int, 2>> pipes(12);
    for (auto& ends : pipes)
        ASSERT_EQ(::pipe(ends.data()), 0);
    char byte = 0;
    int given_up = 0;
    for (auto& ends : pipes)
        given_up += read_before_deadline(ends[0], &byte, 1, 0, 20ms).outcome
            == ReadOutcome::timed_out;
    EXPECT_EQ(given_up, 12);
    // Past the cap of left-behind helpers a read does not even wait for its limit.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(read_before_deadline(pipes[0][0], &byte, 1, 0, 60s).outcome,
              ReadOutcome::timed_out);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // Release every helper: each read returns (end of file) and its thread ends.
    for (auto& ends : pipes)
        ::close(ends[1]);
    for (auto& ends : pipes)
        ::close(ends[0]);
}

TEST(DeadlineRead, read_error_fails)
{
    char byte = 0;
    const int closed = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(closed, 0);
    ::close(closed);
    EXPECT_EQ(read_before_deadline(closed, &byte, 1, 0).outcome, ReadOutcome::failed);
    TempDir temp;
    make_folder(temp / "folder");
    const int folder = ::open((temp / "folder").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    EXPECT_EQ(read_before_deadline(folder, &byte, 1, 0).outcome, ReadOutcome::failed);
    ::close(folder);
}

}  // namespace

namespace {

// A file on a mount that stopped answering: it opens at once, and a read gives up at the
// limit with a reason instead of waiting for ever.
TEST(DeadlineRead, file_on_a_stalled_mount_fails_in_bounded_time)
{
    TempDir temp;
    make_folder(temp / "mount");
    StalledMount mount(temp / "mount", "SLOW.BMP", 1 << 20);
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    const int fd = ::open((temp / "mount/SLOW.BMP").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char header[14];
    const dos::DeadlineRead got = read_before_deadline(fd, header, sizeof header, 0, 100ms);
    EXPECT_EQ(got.outcome, ReadOutcome::timed_out);
    EXPECT_EQ(got.count, 0);
    EXPECT_GE(mount.reads_held(), 1) << "the read never reached the file system";
    ::close(fd);
}

}  // namespace

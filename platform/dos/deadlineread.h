// Reading a regular file that may sit on a stalled file system, without waiting for ever.
// Provides: read_before_deadline, the read limit.
// Not provided: deadlines for opening, for path lookups or for writes.
//
// A read of a regular file cannot be interrupted: a hung network mount or a stalled disk
// blocks it, whatever O_NONBLOCK says. Bytes already in the page cache are taken at once on
// the caller's thread; the rest is read by a helper thread that the caller waits for up to
// the limit. A read that misses the limit is given up: its helper thread is left to finish
// (or hang) with its own copy of the descriptor and its own buffer, so nothing the caller
// owns is ever touched after the call returns.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace dos {

// A file that delivers less than a chunk in this time is taken as stalled: a picture show
// must still answer a key at once, so a slow part of the file costs it at most about this.
inline constexpr std::chrono::milliseconds read_limit{500};
inline constexpr std::size_t read_chunk = std::size_t{64} << 10;

enum class ReadOutcome { done, failed, timed_out };

struct DeadlineRead {
    long count = 0;  // bytes placed in the buffer; 0 at the end of the file
    ReadOutcome outcome = ReadOutcome::done;
};

// Reads up to `count` bytes from `offset` of `fd` into `buffer`, in chunks of read_chunk, each
// of which must arrive within `limit`; a descriptor without positions (a pipe) is read where
// it stands. Stops early only at the end of the
// file, on an error or at a missed limit; the bytes that did arrive are counted either way.
DeadlineRead read_before_deadline(int fd, void* buffer, std::size_t count, std::int64_t offset,
                                  std::chrono::milliseconds limit = read_limit);

}  // namespace dos

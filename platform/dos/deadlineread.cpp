#include "platform/dos/deadlineread.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace dos {

namespace {

// Helper threads still blocked in a read that was given up. Past this many, a read that
// misses the page cache fails at once rather than leaving yet another thread behind.
constexpr int max_stalled_helpers = 8;
std::atomic<int> g_stalled_helpers{0};

// One read handed to the helper. Shared, so that a helper whose caller gave up still has a
// descriptor and a buffer of its own to finish with.
struct Job {
    int fd = -1;  // the helper's own duplicate, closed by the helper
    std::int64_t offset = -1;  // -1: a pipe or a terminal, read where it stands
    std::size_t count = 0;
    std::unique_ptr<char[]> bytes;
    ssize_t result = -1;
    bool finished = false;
    bool abandoned = false;
    std::mutex mutex;
    std::condition_variable done;
};

// Where the caller hands jobs to the helper thread, one at a time. A helper whose job was
// given up is retired: it ends once that read returns, and the next read starts a new one.
struct Channel {
    std::mutex mutex;
    std::condition_variable wake;
    std::shared_ptr<Job> pending;
};

std::shared_ptr<Channel> g_channel;
pid_t g_channel_owner = 0;  // a forked child has no helper thread, whatever g_channel says

// True when the helper may take another job.
bool finish(Job& job, ssize_t result)
{
    ::close(job.fd);  // a read-only duplicate: nothing to lose, ignored on purpose
    std::lock_guard lock(job.mutex);
    job.result = result;
    job.finished = true;
    job.done.notify_one();
    if (job.abandoned)
        --g_stalled_helpers;
    return !job.abandoned;
}

void serve(std::shared_ptr<Channel> channel)
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(channel->mutex);
            channel->wake.wait(lock, [&] { return channel->pending != nullptr; });
            job = std::move(channel->pending);
        }
        ssize_t got;
        do
            got = job->offset < 0 ? ::read(job->fd, job->bytes.get(), job->count)
                                  : ::pread(job->fd, job->bytes.get(), job->count, job->offset);
        while (got < 0 && errno == EINTR);
        if (!finish(*job, got))
            return;
    }
}

// The current helper, started when there is none; null when no thread can be started.
Channel* helper()
{
    if (g_channel && g_channel_owner == getpid())
        return g_channel.get();
    g_channel = std::make_shared<Channel>();
    g_channel_owner = getpid();
    try {
        std::thread(serve, g_channel).detach();
    } catch (const std::system_error&) {
        g_channel.reset();  // out of threads: the read fails, as any read error does
    }
    return g_channel.get();
}

constexpr ssize_t would_block = -2;
constexpr ssize_t not_seekable = -3;

// The bytes the page cache holds already, without waiting for the file system.
ssize_t read_cached(int fd, char* to, std::size_t count, std::int64_t offset)
{
    iovec piece{to, count};
    for (;;) {
        const ssize_t got = ::preadv2(fd, &piece, 1, offset, RWF_NOWAIT);
        if (got >= 0)
            return got;
        if (errno == EINTR)
            continue;
        if (errno == ESPIPE)
            return not_seekable;
        // EAGAIN: not cached; EOPNOTSUPP and the like: this file system cannot tell
        return errno == EIO || errno == EBADF ? -1 : would_block;
    }
}

ssize_t read_on_helper(int fd, char* to, std::size_t count, std::int64_t offset,
                       std::chrono::milliseconds limit, ReadOutcome* outcome)
{
    *outcome = ReadOutcome::failed;
    if (g_stalled_helpers.load() >= max_stalled_helpers) {
        *outcome = ReadOutcome::timed_out;
        return -1;
    }
    auto job = std::make_shared<Job>();
    job->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (job->fd < 0)
        return -1;
    job->offset = offset;
    job->count = count;
    job->bytes = std::make_unique<char[]>(count);
    Channel* channel = helper();
    if (channel == nullptr) {
        ::close(job->fd);  // never read from: ignored on purpose
        return -1;
    }
    {
        std::lock_guard lock(channel->mutex);
        channel->pending = job;
    }
    channel->wake.notify_one();
    std::unique_lock lock(job->mutex);
    if (!job->done.wait_for(lock, limit, [&] { return job->finished; })) {
        job->abandoned = true;
        ++g_stalled_helpers;
        g_channel.reset();  // retired: it ends once its read returns
        *outcome = ReadOutcome::timed_out;
        return -1;
    }
    if (job->result > 0)
        std::memcpy(to, job->bytes.get(), static_cast<std::size_t>(job->result));
    if (job->result >= 0)
        *outcome = ReadOutcome::done;
    return job->result;
}

}  // namespace

DeadlineRead read_before_deadline(int fd, void* buffer, std::size_t count, std::int64_t offset,
                                  std::chrono::milliseconds limit)
{
    DeadlineRead read;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t step = std::min(count - done, read_chunk);
        const std::int64_t at = offset + static_cast<std::int64_t>(done);
        ssize_t got = read_cached(fd, bytes + done, step, at);
        if (got == would_block || got == not_seekable)
            got = read_on_helper(fd, bytes + done, step, got == not_seekable ? -1 : at, limit,
                                 &read.outcome);
        else if (got < 0)
            read.outcome = ReadOutcome::failed;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    read.count = static_cast<long>(done);
    return read;
}

}  // namespace dos

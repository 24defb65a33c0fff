#include "platform/kernel/prefault.h"

#include <algorithm>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14
#endif

constexpr std::size_t page = 4096;
// Each thread takes at least this much: below it, starting a thread costs more than it saves.
constexpr std::size_t least_share = std::size_t{8} << 20;
constexpr unsigned most_threads = 4;

void populate(char* start, std::size_t bytes)
{
    // Refused (an older system): the pages fault as they are written, as they always could.
    (void)madvise(start, bytes, MADV_POPULATE_WRITE);
}

// Asking again for pages that are there costs about as much as a fault each; asking the
// system which are there costs a byte a page.
bool all_present(char* start, std::size_t bytes)
{
    std::vector<unsigned char> present((bytes + page - 1) / page);
    if (mincore(start, bytes, present.data()) != 0)
        return false;
    return std::all_of(present.begin(), present.end(), [](unsigned char p) { return (p & 1) != 0; });
}

} // namespace

void prefault(void* block, std::size_t bytes)
{
    auto* start = static_cast<char*>(block);
    if (all_present(start, bytes))
        return;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = static_cast<unsigned>(
        std::clamp<std::size_t>(bytes / least_share, 1, std::min(cores, most_threads)));
    const std::size_t share = (bytes / threads + page - 1) / page * page;
    std::vector<std::thread> helpers;
    std::size_t at = share;  // the calling thread takes the first share itself
    for (; at < bytes; at += share) {
        const std::size_t length = std::min(share, bytes - at);
        try {
            helpers.emplace_back(populate, start + at, length);
        } catch (const std::system_error&) {
            break;  // no thread to be had: the caller takes the rest
        }
    }
    populate(start, std::min(share, bytes));
    if (at < bytes)
        populate(start + at, bytes - at);
    for (std::thread& helper : helpers)
        helper.join();
}

#include "platform/kernel/globalmem_cache.h"

#include "platform/kernel/prefault.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr bool plain_heap = !large_blocks_recycled;

constexpr std::size_t page = 4096;

std::size_t round_to_pages(std::size_t size) { return (size + page - 1) / page * page; }

bool is_mapped(std::size_t capacity) { return !plain_heap && capacity >= large_block_threshold; }

// Pages from `from` to `to` of a block have just been mapped.
void prepare(void* block, std::size_t from, std::size_t to, Touch touch)
{
    if (to <= from)
        return;
    char* start = static_cast<char*>(block) + from;
    if (touch == Touch::whole)
        prefault(start, to - from);
    else  // a huge page, where the system hands them out unasked, would fault 2 MiB at a time
        (void)madvise(start, to - from, MADV_NOHUGEPAGE);  // refused: only more memory is used
}

void* map_block(std::size_t capacity, Touch touch)
{
    void* block = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    prepare(block, 0, capacity, touch);
    return block;
}

// The block at its new capacity: grown or cut in place where it can be, else moved with its
// pages (nothing is copied); null when the system refuses.
void* resize_block(void* block, std::size_t capacity, std::size_t wanted, Touch touch)
{
    void* moved = mremap(block, capacity, wanted, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        return nullptr;
    prepare(moved, capacity, wanted, touch);
    return moved;
}

void free_block(void* block, std::size_t capacity)
{
    if (is_mapped(capacity))
        munmap(block, capacity);
    else
        std::free(block);
}

constexpr std::size_t most_kept_spare = std::size_t{64} << 20;

struct CachedBlock {
    void* block = nullptr;
    std::size_t capacity = 0;
};

// Two blocks: a picture's DIB block and its device bitmap.
std::array<CachedBlock, 2> g_cache;

CachedBlock* smallest_holding(std::size_t size)
{
    CachedBlock* best = nullptr;
    for (CachedBlock& cached : g_cache)
        if (cached.block && cached.capacity >= size && (!best || cached.capacity < best->capacity))
            best = &cached;
    return best;
}

CachedBlock* largest()
{
    CachedBlock* best = nullptr;
    for (CachedBlock& cached : g_cache)
        if (cached.block && (!best || cached.capacity > best->capacity))
            best = &cached;
    return best;
}

// A kept block brought to `wanted` bytes: as it is when it holds that with at most
// most_kept_spare bytes to spare, else grown or cut (the tail goes back to the system). Null
// when that fails. Cutting at any smaller spare would cost a show of pictures of mixed sizes
// the faults of growing the same block again a picture later.
void* reuse(CachedBlock& cached, std::size_t wanted, std::size_t* capacity, Touch touch)
{
    const CachedBlock taken = std::exchange(cached, CachedBlock{});
    if (taken.capacity >= wanted && taken.capacity - wanted <= most_kept_spare) {
        prepare(taken.block, 0, wanted, touch);  // a sparse block's untouched pages, if any
        *capacity = taken.capacity;
        return taken.block;
    }
    if (void* resized = resize_block(taken.block, taken.capacity, wanted, touch)) {
        *capacity = wanted;
        return resized;
    }
    free_block(taken.block, taken.capacity);
    return nullptr;
}

} // namespace

void* acquire_large_block(std::size_t size, std::size_t* capacity, Touch touch, bool* zeroed)
{
    if (zeroed)
        *zeroed = false;
    if (plain_heap || size < large_block_threshold) {
        void* block = std::malloc(size == 0 ? 1 : size);
        *capacity = block ? size : 0;
        return block;
    }
    const std::size_t wanted = round_to_pages(size);
    CachedBlock* cached = smallest_holding(size);
    if (!cached)
        cached = largest();
    if (cached)
        if (void* block = reuse(*cached, wanted, capacity, touch))
            return block;
    void* block = map_block(wanted, touch);
    *capacity = block ? wanted : 0;
    if (zeroed)
        *zeroed = block != nullptr;  // the system hands out new pages zero-filled
    return block;
}

void release_large_block(void* block, std::size_t capacity)
{
    if (!block)
        return;
    if (!is_mapped(capacity)) {
        std::free(block);
        return;
    }
    // Keep the newest two: the oldest cached block goes back to the system.
    if (g_cache[1].block)
        free_block(g_cache[1].block, g_cache[1].capacity);
    g_cache[1] = g_cache[0];
    g_cache[0] = {block, capacity};
}

void trim_large_blocks()
{
    for (CachedBlock& cached : g_cache) {
        if (cached.block)
            free_block(cached.block, cached.capacity);
        cached = {};
    }
}

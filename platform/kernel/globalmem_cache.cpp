#include "platform/kernel/globalmem_cache.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

struct CachedBlock {
    void* block = nullptr;
    std::size_t capacity = 0;
};

// Two blocks: a picture's DIB block and its device bitmap.
std::array<CachedBlock, 2> g_cache;

bool fits(const CachedBlock& cached, std::size_t size)
{
    return cached.block && cached.capacity >= size && cached.capacity - size <= size;
}

} // namespace

void* acquire_large_block(std::size_t size, std::size_t* capacity)
{
    if (size >= large_block_threshold) {
        CachedBlock* best = nullptr;
        for (CachedBlock& cached : g_cache)
            if (fits(cached, size) && (!best || cached.capacity < best->capacity))
                best = &cached;
        if (best) {
            *capacity = best->capacity;
            return std::exchange(*best, CachedBlock{}).block;
        }
        trim_large_blocks();
    }
    void* block = std::malloc(size == 0 ? 1 : size);
    *capacity = block ? size : 0;
    return block;
}

void release_large_block(void* block, std::size_t capacity)
{
    if (!block)
        return;
    if (capacity < large_block_threshold) {
        std::free(block);
        return;
    }
    // Keep the newest two: the oldest cached block goes back to the system.
    std::free(g_cache[1].block);
    g_cache[1] = g_cache[0];
    g_cache[0] = {block, capacity};
}

void trim_large_blocks()
{
    for (CachedBlock& cached : g_cache) {
        std::free(cached.block);
        cached = {};
    }
}

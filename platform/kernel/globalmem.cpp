#include "platform/kernel/globalmem.h"

#include "platform/kernel/globalmem_cache.h"
#include "platform/handletable.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

namespace {

struct Block {
    BYTE* address = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    unsigned locks = 0;
    HGLOBAL handle = nullptr;
};

// Handles are (generation << 32) | (slot + 1) << 4 | 0x9, so they never look like a pointer
// the caller might hold; a GDI handle (another tag) is never taken for a block.
HandleTable<Block> g_blocks{HandleLayout{4, 0x9, 28, 32, false}};
std::map<const BYTE*, const Block*, std::greater<>> g_by_address;  // start -> block, descending

Block* lookup(HGLOBAL handle) { return g_blocks.find(reinterpret_cast<std::uintptr_t>(handle)); }

} // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes)
{
    if (bytes == 0 || (flags & ~GHND) != 0)
        return nullptr;
    std::size_t capacity = 0;
    auto* address = static_cast<BYTE*>(acquire_large_block(bytes, &capacity));
    if (!address)
        return nullptr;
    if (flags & GMEM_ZEROINIT)
        std::memset(address, 0, bytes);
    auto block = std::make_unique<Block>(Block{address, bytes, capacity, 0, nullptr});
    Block* kept = block.get();
    kept->handle = reinterpret_cast<HGLOBAL>(g_blocks.add(std::move(block)));
    g_by_address[address] = kept;
    return kept->handle;
}

LPVOID GlobalLock(HGLOBAL handle)
{
    Block* block = lookup(handle);
    if (!block)
        return nullptr;
    ++block->locks;
    return block->address;
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    Block* block = lookup(handle);
    if (!block || block->locks == 0)
        return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalHandle(const void* address)
{
    const auto found = g_by_address.find(static_cast<const BYTE*>(address));
    return found == g_by_address.end() ? nullptr : found->second->handle;
}

DWORD GlobalSize(HGLOBAL handle)
{
    const Block* block = lookup(handle);
    return block ? static_cast<DWORD>(block->size) : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    Block* block = lookup(handle);
    if (!block || block->locks > 0)
        return handle;
    g_by_address.erase(block->address);
    release_large_block(block->address, block->capacity);
    g_blocks.remove(reinterpret_cast<std::uintptr_t>(handle));
    return nullptr;
}

bool find_global_block(const void* address, const BYTE** start, std::size_t* size)
{
    // The block with the greatest start not above the address holds it, if any does.
    const auto found = g_by_address.lower_bound(static_cast<const BYTE*>(address));
    if (found == g_by_address.end())
        return false;
    const Block& block = *found->second;
    // Addresses compared as numbers: the address may belong to another object altogether.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address)
        - reinterpret_cast<std::uintptr_t>(block.address);
    if (offset >= block.size)
        return false;
    *start = block.address;
    *size = block.size;
    return true;
}

#include "platform/kernel/globalmem.h"

#include "platform/kernel/globalmem_cache.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct Block {
    BYTE* address = nullptr;  // null: a free slot
    std::size_t size = 0;
    std::size_t capacity = 0;
    unsigned locks = 0;
    std::uint32_t generation = 0;
};

// Handles are (generation << 32) | (slot + 1) << 4 | tag, so they never look like a pointer
// the caller might hold, a freed slot's old handle fails its generation test, and a GDI
// handle (another tag) is never taken for a block.
constexpr std::uintptr_t handle_tag = 0x9;

std::vector<Block> g_blocks;
std::vector<std::size_t> g_free_slots;
std::map<const BYTE*, std::size_t, std::greater<>> g_by_address;  // start -> slot, descending

HGLOBAL make_handle(std::size_t slot)
{
    const auto value = (static_cast<std::uintptr_t>(g_blocks[slot].generation) << 32)
        | ((slot + 1) << 4) | handle_tag;
    return reinterpret_cast<HGLOBAL>(value);
}

Block* lookup(HGLOBAL handle)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if ((value & 0xF) != handle_tag)
        return nullptr;
    const std::size_t slot = ((value & 0xFFFFFFFF) >> 4) - 1;
    if (slot >= g_blocks.size())
        return nullptr;
    Block& block = g_blocks[slot];
    if (!block.address || block.generation != static_cast<std::uint32_t>(value >> 32))
        return nullptr;
    return &block;
}

std::size_t take_slot()
{
    if (!g_free_slots.empty()) {
        const std::size_t slot = g_free_slots.back();
        g_free_slots.pop_back();
        return slot;
    }
    g_blocks.emplace_back();
    return g_blocks.size() - 1;
}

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
    const std::size_t slot = take_slot();
    Block& block = g_blocks[slot];
    block.address = address;
    block.size = bytes;
    block.capacity = capacity;
    block.locks = 0;
    ++block.generation;
    if (block.generation == 0)  // never hand out generation 0: a zero high half is no handle
        block.generation = 1;
    g_by_address[address] = slot;
    return make_handle(slot);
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
    return found == g_by_address.end() ? nullptr : make_handle(found->second);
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
    const std::size_t slot = static_cast<std::size_t>(block - g_blocks.data());
    g_by_address.erase(block->address);
    release_large_block(block->address, block->capacity);
    block->address = nullptr;
    block->size = 0;
    g_free_slots.push_back(slot);
    return nullptr;
}

bool find_global_block(const void* address, const BYTE** start, std::size_t* size)
{
    // The block with the greatest start not above the address holds it, if any does.
    const auto found = g_by_address.lower_bound(static_cast<const BYTE*>(address));
    if (found == g_by_address.end())
        return false;
    const Block& block = g_blocks[found->second];
    // Addresses compared as numbers: the address may belong to another object altogether.
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address)
        - reinterpret_cast<std::uintptr_t>(block.address);
    if (offset >= block.size)
        return false;
    *start = block.address;
    *size = block.size;
    return true;
}

/*
 * Keeps zeroed pixels in one of two stores, a vector for small sizes and a large block from the
 * threshold up; a non-null m_block tells which is in use. Each assignment releases the old store
 * first, so earlier data() pointers become invalid.
 */
#include "platform/user/surfacepixels.h"

#include "platform/kernel/globalmem_cache.h"

#include <cstring>
#include <limits>
#include <new>

namespace winuser {

SurfacePixels::~SurfacePixels() { release(); }

void SurfacePixels::release()
{
    if (m_block != nullptr)
        release_large_block(m_block, m_capacity);
    m_block = nullptr;
    m_capacity = 0;
}

bool SurfacePixels::assign_zeroed(std::size_t count)
{
    release();
    m_small.clear();
    // Without this test the multiplication below could wrap round and allocate far too little.
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t))
        return false;
    const std::size_t bytes = count * sizeof(std::uint32_t);
    if (bytes < large_block_threshold) {
        try {
            m_small.assign(count, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    bool zeroed = false;
    void* block = acquire_large_block(bytes, &m_capacity, Touch::sparse, &zeroed);
    if (block == nullptr) {
        m_capacity = 0;
        return false;
    }
    // A block reported as already zero is not cleared again, which would write to every page of
    // it.
    if (!zeroed)
        std::memset(block, 0, bytes);
    m_block = static_cast<std::uint32_t*>(block);
    return true;
}

}  // namespace winuser

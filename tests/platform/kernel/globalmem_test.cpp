#include "platform/kernel/globalmem.h"
#include "platform/kernel/globalmem_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace {

bool all_zero(const void* p, std::size_t n)
{
    const auto* bytes = static_cast<const BYTE*>(p);
    return std::all_of(bytes, bytes + n, [](BYTE b) { return b == 0; });
}

struct AllocCase {
    const char* name;
    UINT flags;
    DWORD bytes;
    bool made;
};

TEST(GlobalMem, alloc_takes_known_flags_and_a_size)
{
    const AllocCase cases[] = {
        {"movable zero-filled", GHND, 100, true},
        {"fixed", GMEM_FIXED, 16, true},
        {"larger than 64 KB", GHND, 3 * 65536 + 7, true},
        {"large, recycled size", GHND, 8u << 20, true},
        {"zero bytes", GHND, 0, false},
        {"unknown flag", GHND | 0x1000, 16, false},
    };
    for (const AllocCase& c : cases) {
        SCOPED_TRACE(c.name);
        HGLOBAL block = GlobalAlloc(c.flags, c.bytes);
        EXPECT_EQ(block != nullptr, c.made);
        if (!block)
            continue;
        EXPECT_EQ(GlobalSize(block), c.bytes);
        void* p = GlobalLock(block);
        ASSERT_NE(p, nullptr);
        std::memset(p, 0xAB, c.bytes);  // the whole size is writable
        EXPECT_FALSE(GlobalUnlock(block));
        EXPECT_EQ(GlobalFree(block), nullptr);
    }
}

TEST(GlobalMem, zero_init_holds_for_recycled_large_blocks)
{
    for (DWORD bytes : {DWORD{4096}, DWORD{8u << 20}}) {
        SCOPED_TRACE(bytes);
        HGLOBAL first = GlobalAlloc(GHND, bytes);
        std::memset(GlobalLock(first), 0x5A, bytes);
        GlobalUnlock(first);
        GlobalFree(first);
        HGLOBAL second = GlobalAlloc(GHND, bytes);
        void* p = GlobalLock(second);
        EXPECT_TRUE(all_zero(p, bytes));
        GlobalUnlock(second);
        GlobalFree(second);
    }
}

TEST(GlobalMem, a_freed_large_block_serves_the_next_of_its_size)
{
    if (!large_blocks_recycled)
        GTEST_SKIP() << "every block comes from the C library in this build";
    trim_large_blocks();
    HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 16u << 20);
    void* address = GlobalLock(first);
    GlobalUnlock(first);
    GlobalFree(first);
    HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, (16u << 20) - 100);
    EXPECT_EQ(GlobalLock(second), address);
    GlobalUnlock(second);
    GlobalFree(second);
}

// A picture of another size or depth after the last: the kept blocks serve it, a larger one
// through a smaller kept block grown with its pages (what was written there is still there).
TEST(GlobalMem, kept_large_blocks_serve_requests_of_other_sizes)
{
    if (!large_blocks_recycled)
        GTEST_SKIP() << "every block comes from the C library in this build";
    trim_large_blocks();
    std::size_t capacity = 0;
    auto* small = static_cast<unsigned char*>(acquire_large_block(12u << 20, &capacity));
    ASSERT_NE(small, nullptr);
    std::memset(small, 0x6B, 12u << 20);
    release_large_block(small, capacity);
    auto* grown = static_cast<unsigned char*>(acquire_large_block(46u << 20, &capacity));
    ASSERT_NE(grown, nullptr);
    EXPECT_GE(capacity, 46u << 20);
    EXPECT_EQ(grown[0], 0x6B);
    EXPECT_EQ(grown[(12u << 20) - 1], 0x6B);
    std::memset(grown, 0x11, 46u << 20);  // all of it is usable
    release_large_block(grown, capacity);

    // A smaller picture next takes the kept block as it is: cut, it would have to grow again
    // for the next large picture.
    auto* kept = static_cast<unsigned char*>(acquire_large_block(5u << 20, &capacity));
    ASSERT_NE(kept, nullptr);
    EXPECT_GE(capacity, 46u << 20);
    EXPECT_EQ(kept[(46u << 20) - 1], 0x11);
    release_large_block(kept, capacity);

    // One more than 64 MiB larger than asked is cut down, and still serves.
    auto* large = static_cast<unsigned char*>(acquire_large_block(100u << 20, &capacity));
    ASSERT_NE(large, nullptr);
    large[0] = 0x22;
    release_large_block(large, capacity);
    auto* cut = static_cast<unsigned char*>(acquire_large_block(3u << 20, &capacity));
    ASSERT_NE(cut, nullptr);
    EXPECT_GE(capacity, 3u << 20);
    EXPECT_LT(capacity, 100u << 20);
    EXPECT_EQ(cut[0], 0x22);
    release_large_block(cut, capacity);
    trim_large_blocks();
}

// A block written whole has its pages before the first write; one written here and there
// takes a page only where it is touched, also when it is a kept block used again.
TEST(GlobalMem, whole_blocks_come_faulted_in_and_sparse_ones_do_not)
{
    if (!large_blocks_recycled)
        GTEST_SKIP() << "every block comes from the C library in this build";
    const auto resident = [](void* block, std::size_t bytes) {
        std::vector<unsigned char> pages((bytes + 4095) / 4096);
        EXPECT_EQ(mincore(block, bytes, pages.data()), 0);
        return std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; });
    };
    constexpr std::size_t bytes = 24u << 20;
    const std::ptrdiff_t pages = bytes / 4096;
    trim_large_blocks();
    std::size_t capacity = 0;
    void* sparse = acquire_large_block(bytes, &capacity, Touch::sparse);
    ASSERT_NE(sparse, nullptr);
    EXPECT_EQ(resident(sparse, bytes), 0);
    static_cast<char*>(sparse)[5 * 4096] = 1;
    EXPECT_EQ(resident(sparse, bytes), 1);
    release_large_block(sparse, capacity);
    void* whole = acquire_large_block(bytes, &capacity, Touch::whole);  // the sparse one, kept
    ASSERT_EQ(whole, sparse);
    EXPECT_EQ(resident(whole, bytes), pages);
    release_large_block(whole, capacity);
    trim_large_blocks();
    void* fresh = acquire_large_block(bytes, &capacity, Touch::whole);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(resident(fresh, bytes), pages);
    release_large_block(fresh, capacity);
    trim_large_blocks();
}

TEST(GlobalMem, address_stays_fixed_and_finds_its_handle)
{
    HGLOBAL block = GlobalAlloc(GHND, 70000);
    BYTE* p = static_cast<BYTE*>(GlobalLock(block));
    HGLOBAL other = GlobalAlloc(GHND, 70000);  // more allocation moves nothing
    EXPECT_EQ(GlobalLock(block), p);
    EXPECT_EQ(GlobalHandle(p), block);
    EXPECT_EQ(GlobalHandle(p + 1), nullptr);  // only the start names the block

    const BYTE* start = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(find_global_block(p + 69999, &start, &size));
    EXPECT_EQ(start, p);
    EXPECT_EQ(size, 70000u);
    EXPECT_FALSE(find_global_block(p + 70000, &start, &size) && start == p);

    EXPECT_TRUE(GlobalUnlock(block));  // one lock left
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));  // not locked any more
    GlobalFree(block);
    GlobalFree(other);
}

TEST(GlobalMem, locked_block_is_not_freed)
{
    HGLOBAL block = GlobalAlloc(GHND, 64);
    void* p = GlobalLock(block);
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalHandle(p), block);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMem, stale_and_made_up_handles_fail)
{
    HGLOBAL block = GlobalAlloc(GHND, 64);
    void* p = GlobalLock(block);
    GlobalUnlock(block);
    GlobalFree(block);
    HGLOBAL reused = GlobalAlloc(GHND, 64);  // likely the same slot, a new generation
    const HGLOBAL bad[] = {block, nullptr, reinterpret_cast<HGLOBAL>(0x1234),
                           reinterpret_cast<HGLOBAL>(p)};
    for (HGLOBAL handle : bad) {
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_FALSE(GlobalUnlock(handle));
        EXPECT_EQ(GlobalSize(handle), 0u);
        EXPECT_EQ(GlobalFree(handle), handle);
    }
    EXPECT_EQ(GlobalSize(reused), 64u);
    GlobalFree(reused);
}

} // namespace

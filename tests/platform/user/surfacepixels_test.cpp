#include "platform/kernel/globalmem_cache.h"
#include "platform/user/surfacepixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

using winuser::SurfacePixels;

bool all_zero(SurfacePixels& pixels, std::size_t count)
{
    return std::all_of(pixels.data(), pixels.data() + count, [](std::uint32_t p) { return p == 0; });
}

// A surface made again (a window resized, or shown after its pixels were drawn) starts
// black, whether its memory is new or a recycled block that held the last picture.
TEST(SurfacePixels, every_new_surface_is_zero_even_on_recycled_memory)
{
    struct Case {
        const char* what;
        std::size_t first, second;
    };
    const Case cases[] = {
        {"small, same size", 64 * 48, 64 * 48},
        {"screen-sized, same size", 1920 * 1080, 1920 * 1080},
        {"screen-sized, smaller", 1920 * 1080, 1280 * 1024},
        {"small to screen-sized", 64 * 48, 1920 * 1080},
        {"screen-sized to small", 1920 * 1080, 64 * 48},
    };
    for (const Case& c : cases) {
        SurfacePixels pixels;
        ASSERT_TRUE(pixels.assign_zeroed(c.first)) << c.what;
        EXPECT_TRUE(all_zero(pixels, c.first)) << c.what;
        std::fill(pixels.data(), pixels.data() + c.first, 0x2080C0u);
        ASSERT_TRUE(pixels.assign_zeroed(c.second)) << c.what;
        EXPECT_TRUE(all_zero(pixels, c.second)) << c.what;
        std::fill(pixels.data(), pixels.data() + c.second, 0xFFFFFFu);  // all of it is writable
    }
    // a block given back by one surface and taken by the next
    {
        SurfacePixels first;
        ASSERT_TRUE(first.assign_zeroed(1920 * 1080));
        std::fill(first.data(), first.data() + 1920 * 1080, 0x2080C0u);
    }
    SurfacePixels next;
    ASSERT_TRUE(next.assign_zeroed(1920 * 1080));
    EXPECT_TRUE(all_zero(next, 1920 * 1080));
    trim_large_blocks();
}

TEST(SurfacePixels, a_size_past_memory_is_refused_not_wrapped)
{
    SurfacePixels pixels;
    EXPECT_FALSE(pixels.assign_zeroed(std::numeric_limits<std::size_t>::max() / 2));
    ASSERT_TRUE(pixels.assign_zeroed(16));  // still usable afterwards
    EXPECT_TRUE(all_zero(pixels, 16));
}

}  // namespace

// The pixels of a window's surface.
// Provides: SurfacePixels.
//
// A covering window's surface is the size of the screen (8 MiB at 1920 x 1080) and is
// written whole before its first frame, so a large one is a large block on huge pages (a few
// faults rather than one per 4 KiB page, which cost a show several milliseconds of its start).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace winuser {

class SurfacePixels {
public:
    SurfacePixels() = default;
    ~SurfacePixels();
    SurfacePixels(const SurfacePixels&) = delete;
    SurfacePixels& operator=(const SurfacePixels&) = delete;

    // `count` pixels, all zero, in place of the ones before; false (and none) when memory
    // runs out.
    bool assign_zeroed(std::size_t count);
    std::uint32_t* data() { return m_block ? m_block : m_small.data(); }

private:
    void release();

    std::uint32_t* m_block = nullptr;  // a large block, of m_capacity bytes
    std::size_t m_capacity = 0;
    std::vector<std::uint32_t> m_small;
};

}  // namespace winuser

// Large-block recycling for global memory and device bitmaps.
// Provides: acquire_large_block, release_large_block, large_block_threshold.
// Not provided: a general allocator; small blocks go straight to the C library.
//
// A picture show frees a picture's DIB block and device bitmap and at once asks for two of
// the same sizes for the next picture. Handing such blocks back to the system and asking
// again costs a page fault per page on every picture; keeping the two most recently freed
// large blocks and reusing one that fits costs nothing. Single-threaded, like the programs.
#pragma once

#include <cstddef>

// Blocks of at least this many bytes are recycled.
constexpr std::size_t large_block_threshold = std::size_t{1} << 20;

// A block of at least `size` bytes (contents undefined), its usable size in `*capacity`;
// null when memory runs out. A recycled block is used when one fits without wasting more
// than its requested size; otherwise the cached blocks are given back before a new one is
// taken, so the cache never adds to the peak.
void* acquire_large_block(std::size_t size, std::size_t* capacity);

// Gives back a block from acquire_large_block with the capacity it reported.
void release_large_block(void* block, std::size_t capacity);

// Gives every cached block back to the system (for tests and memory pressure).
void trim_large_blocks();

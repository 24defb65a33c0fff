// Large-block recycling for global memory and device bitmaps.
// Provides: acquire_large_block, release_large_block, trim_large_blocks, large_block_threshold.
// Not provided: a general allocator; small blocks go straight to the C library.
//
// A picture show frees a picture's DIB block and device bitmap and at once asks for two more
// for the next picture, of the same sizes or not. Handing such blocks back to the system and
// asking again costs a page fault per page on every picture. So large blocks are mapped on
// their own, and the two most recently freed are kept: the next request takes the smallest
// that holds it, or grows a kept one in place of a new mapping (its pages stay; only the added
// part is new), and a kept block more than 64 MiB larger than asked is cut down to size.
// New pages of a block that is written whole are faulted in up front (prefault.h). Huge pages
// are not asked for: where the system grants them only on request it may compact memory to
// find them, and in a virtual machine whose free memory goes back to the host each one comes
// back cold; either way a first picture would now and then wait several times its usual time.
// Under AddressSanitizer every block comes from the C library at its exact size, so a read
// past a block is caught.
// Single-threaded, like the programs.
#pragma once

#include <cstddef>

// Blocks of at least this many bytes are recycled.
constexpr std::size_t large_block_threshold = std::size_t{1} << 20;

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_PLAIN_HEAP 1
#endif
#endif
#ifdef TAVRIN_PLAIN_HEAP
constexpr bool large_blocks_recycled = false;  // AddressSanitizer sees every block's end
#else
constexpr bool large_blocks_recycled = true;
#endif

// A block of at least `size` bytes (contents undefined), its usable size in `*capacity`;
// null when memory runs out. The cache never adds to the peak: a request it cannot serve
// from what it keeps takes no new memory while it keeps blocks it could grow instead.
// How a block will be written: `whole`, at once (a DIB read from its file): its new pages are
// faulted in up front, which is cheaper than one trap a page; `sparse`, here and there (a
// device bitmap converted as it is drawn, a window surface that is mostly black): each page
// is faulted in only when first touched, so what is never written takes no memory.
enum class Touch { whole, sparse };
// `*zeroed`, when asked, tells whether the block is known to hold zeros (a new mapping).
void* acquire_large_block(std::size_t size, std::size_t* capacity, Touch touch = Touch::whole,
                          bool* zeroed = nullptr);

// Gives back a block from acquire_large_block with the capacity it reported.
void release_large_block(void* block, std::size_t capacity);

// Gives every cached block back to the system (for tests and memory pressure).
void trim_large_blocks();

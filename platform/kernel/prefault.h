// Faulting in a new block's pages before it is written.
// Provides: prefault.
// Not provided: huge pages (see globalmem_cache.h for why), locking pages in memory.
//
// A fresh anonymous page costs a trap into the system on first write; a 36 MiB picture read
// into new memory takes about 9,000 of them, each several times dearer than copying the page.
// Asking for the pages up front takes them in one call, and several threads take their
// shares of a large block side by side.
#pragma once

#include <cstddef>

// Makes every page of `bytes` bytes at `block` (page-aligned, anonymous, writable) present.
// Nothing is asked when every page is there already (a kept block used again). The work is
// shared among a few threads for a large block; without threads, or on a system without the
// request, the pages are simply faulted when first written.
void prefault(void* block, std::size_t bytes);

// Copying file data into a large block without reading the block's old contents first.
#pragma once

#include <cstddef>

// Copies `size` bytes; the destination is written with streaming stores where the machine
// has them, so a block far larger than the caches costs one write per byte, not a read and a
// write. Call finish_stream_copies() before anything reads the destination.
void stream_copy(void* to, const void* from, std::size_t size);
void finish_stream_copies();

// How much memory this process holds, for tests and benchmarks that bound a piece of work's
// memory: the resident high-water mark (measured in a child process), and the heap in use now.
#pragma once

#include <cstddef>

// The process's resident high-water mark (VmHWM) in KiB; -1 when it cannot be read.
long resident_high_mark_kib();

// Bytes the heap has handed out and not had back, as the allocator counts them (the
// sanitizer's allocator in a sanitizer build).
std::size_t heap_bytes_in_use();

// How much memory this process has held at most, for tests and benchmarks that bound a
// piece of work's memory by measuring it in a child process.
#pragma once

// The process's resident high-water mark (VmHWM) in KiB; -1 when it cannot be read.
long resident_high_mark_kib();

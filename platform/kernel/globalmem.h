// Global memory: the old movable, lockable heap blocks.
// Provides: GlobalAlloc, GlobalLock, GlobalUnlock, GlobalHandle, GlobalSize, GlobalFree,
//   find_global_block; GMEM_FIXED, GMEM_MOVEABLE, GMEM_ZEROINIT, GHND, GPTR.
// Not provided: GlobalReAlloc, discardable blocks, GlobalFlags, the 16-bit selector tricks.
//
// A block never moves: its address is fixed from allocation until it is freed, and blocks
// larger than 64 KB are ordinary. Handles are checked against a table, so a stale or made-up
// handle is a failure result. Single-threaded, like the programs.
#pragma once

#include "platform/wintypes.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A block of exactly `bytes` bytes (zero-filled with GMEM_ZEROINIT); null when `bytes` is 0,
// the flags hold anything unknown, or memory runs out.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);

// The block's address, counting one lock; null for a handle that is not a live block.
LPVOID GlobalLock(HGLOBAL block);

// Drops one lock. TRUE while the block stays locked, FALSE once unlocked (or not a block).
BOOL GlobalUnlock(HGLOBAL block);

// The handle of the block that starts at `address`; null when none does.
HGLOBAL GlobalHandle(const void* address);

// The block's size in bytes, as asked at allocation; 0 for a handle that is not a block.
DWORD GlobalSize(HGLOBAL block);

// Frees an unlocked block: null on success; the handle itself when it is not a live block or
// is still locked (the address handed out stays valid).
HGLOBAL GlobalFree(HGLOBAL block);

// The live block that holds `address` (anywhere inside it): its start and size. False when
// the address lies in no block. Lets a reader bound itself to the block it was handed.
bool find_global_block(const void* address, const BYTE** start, std::size_t* size);

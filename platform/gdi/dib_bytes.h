// Little-endian fields of DIB records and bits, read from bytes at any alignment.
// Provides: load16, load32 (internal to platform/gdi).
// Not provided: big-endian hosts; the build stops on one rather than read fields swapped.
#pragma once

#include "platform/wintypes.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "DIB fields are read as they lie");

namespace gdi {

inline WORD load16(const BYTE* p)
{
    WORD value;
    std::memcpy(&value, p, 2);
    return value;
}

inline DWORD load32(const BYTE* p)
{
    DWORD value;
    std::memcpy(&value, p, 4);
    return value;
}

} // namespace gdi

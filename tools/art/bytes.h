// Little-endian byte output for the file writers.
#pragma once

#include <cstdint>
#include <string>

// Bits above the low eight are dropped, which put_u16 relies on.
inline void put_u8(std::string& out, unsigned value) { out += static_cast<char>(value & 0xFF); }
inline void put_u16(std::string& out, unsigned value)
{
    put_u8(out, value);
    put_u8(out, value >> 8);
}
// Low half first: 0x01020304 comes out as the bytes 04 03 02 01.
inline void put_u32(std::string& out, std::uint32_t value)
{
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

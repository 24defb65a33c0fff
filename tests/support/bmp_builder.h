// Test fixtures: BMP files and DIBs built byte by byte, so every field can be set on purpose.
#pragma once

#include "platform/gdi/bmpformat.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct BmpSpec {
    int width = 1;
    int height = 1;  // negative: rows top down
    int bit_count = 24;
    DWORD compression = BI_RGB;
    DWORD header_size = 40;
    std::vector<std::uint32_t> colors;  // colour table, 0x00RRGGBB
    long clr_used = -1;                 // biClrUsed; -1: colors.size(), or 0 when that is the default
    DWORD masks[4] = {};                // red, green, blue, alpha: after a 40-byte header, or in it
    bool masks_after_header = false;    // write the three masks after a 40-byte header
    std::string bits;
    std::size_t gap = 0;                // bytes between the colour table and the bits
    DWORD size_image = 0;
};

inline void put16(std::string& s, std::size_t at, WORD v) { std::memcpy(&s[at], &v, 2); }
inline void put32(std::string& s, std::size_t at, DWORD v) { std::memcpy(&s[at], &v, 4); }

// The OS/2 1.x form of the packed DIB: the 12-byte core header, 3-byte colour entries.
inline std::string core_dib_bytes(const BmpSpec& b)
{
    std::string dib(12, '\0');
    put32(dib, 0, 12);
    put16(dib, 4, static_cast<WORD>(b.width));
    put16(dib, 6, static_cast<WORD>(b.height));
    put16(dib, 8, 1);
    put16(dib, 10, static_cast<WORD>(b.bit_count));
    for (std::uint32_t c : b.colors) {
        const char triple[3] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF)};
        dib.append(triple, 3);
    }
    dib.append(b.gap, '\x5A');
    return dib + b.bits;
}

// The packed DIB: header, masks, colour table, gap, bits (a header_size of 12: the core form).
inline std::string dib_bytes(const BmpSpec& b)
{
    if (b.header_size == 12)
        return core_dib_bytes(b);
    std::string dib(b.header_size < 40 ? 40 : b.header_size, '\0');
    put32(dib, 0, b.header_size);
    put32(dib, 4, static_cast<DWORD>(b.width));
    put32(dib, 8, static_cast<DWORD>(b.height));
    put16(dib, 12, 1);
    put16(dib, 14, static_cast<WORD>(b.bit_count));
    put32(dib, 16, b.compression);
    put32(dib, 20, b.size_image);
    long used = b.clr_used;
    if (used < 0) {
        const std::size_t standard = b.bit_count <= 8 ? std::size_t{1} << b.bit_count : 0;
        used = b.colors.size() == standard ? 0 : static_cast<long>(b.colors.size());
    }
    put32(dib, 32, static_cast<DWORD>(used));
    if (b.header_size >= 108) {
        for (int i = 0; i < 4; ++i)
            put32(dib, 40 + 4 * i, b.masks[i]);
        put32(dib, 56, 0x73524742);  // LCS_sRGB
    }
    dib.resize(b.header_size);  // a short header form keeps only its first bytes
    if (b.masks_after_header)
        for (int i = 0; i < 3; ++i) {
            dib.append(4, '\0');
            put32(dib, dib.size() - 4, b.masks[i]);
        }
    for (std::uint32_t c : b.colors) {
        const char quad[4] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF), 0};
        dib.append(quad, 4);
    }
    dib.append(b.gap, '\x5A');
    return dib + b.bits;
}

inline std::string bmp_file(const BmpSpec& b)
{
    const std::string dib = dib_bytes(b);
    std::string file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<DWORD>(14 + dib.size()));
    put32(file, 10, static_cast<DWORD>(14 + dib.size() - b.bits.size()));
    return file + dib;
}

// Uncompressed rows in stored order (row 0 first), each padded to 4 bytes; `value(x, row)`
// gives a pixel's stored value: an index, or the raw 16, 24 or 32-bit value.
inline std::string pack_rows(int width, int rows, int bit_count,
                             const std::function<std::uint32_t(int, int)>& value)
{
    const std::size_t row_bytes = (std::size_t(width) * bit_count + 31) / 32 * 4;
    std::string out(row_bytes * rows, '\0');
    for (int r = 0; r < rows; ++r) {
        auto* row = reinterpret_cast<unsigned char*>(&out[row_bytes * r]);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, r);
            if (bit_count < 8) {
                const int per_byte = 8 / bit_count;
                const int shift = (per_byte - 1 - x % per_byte) * bit_count;
                row[x / per_byte] |= static_cast<unsigned char>(v << shift);
            } else {
                for (int k = 0; k < bit_count / 8; ++k)
                    row[x * (bit_count / 8) + k] = static_cast<unsigned char>(v >> (8 * k));
            }
        }
    }
    return out;
}

// Bytes given as numbers, for hand-made streams.
inline std::string raw(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// Run-length encodes indexes given as index(x, row), rows bottom up (row 0 first), with
// encoded runs for repeats and absolute runs between them, an end of line after each row and
// an end of bitmap at the close.
inline std::string rle_encode(int width, int rows, bool four,
                              const std::function<unsigned(int, int)>& index)
{
    std::string out;
    auto put = [&](unsigned a, unsigned b) { out += char(a); out += char(b); };
    for (int r = 0; r < rows; ++r) {
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 255 && index(x + run, r) == index(x, r))
                ++run;
            if (run >= 3 || width - x < 3) {
                const unsigned v = index(x, r);
                put(run, four ? (v << 4) | v : v);
                x += run;
                continue;
            }
            int n = 0;  // absolute: up to where a run of 3 starts
            while (x + n < width && n < 255
                   && !(x + n + 2 < width && index(x + n, r) == index(x + n + 1, r)
                        && index(x + n, r) == index(x + n + 2, r)))
                ++n;
            if (n < 3) {  // too short for an absolute run: one or two encoded pixels
                const int k = four ? n : 1;
                put(k, four ? (index(x, r) << 4) | (k > 1 ? index(x + 1, r) : 0) : index(x, r));
                x += k;
                continue;
            }
            put(0, n);
            std::string run_bytes;
            for (int i = 0; i < n; ++i) {
                if (!four)
                    run_bytes += char(index(x + i, r));
                else if (i % 2 == 0)
                    run_bytes += char(index(x + i, r) << 4);
                else
                    run_bytes.back() = char(run_bytes.back() | index(x + i, r));
            }
            if (run_bytes.size() % 2)
                run_bytes += '\0';
            out += run_bytes;
            x += n;
        }
        put(0, 0);
    }
    put(0, 1);
    return out;
}

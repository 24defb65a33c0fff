/*
 * Computes every pixel from its coordinates and the seed alone, so equal arguments give equal
 * files. The pixels are then packed as plain rows or as RLE and joined with the colour table into
 * a BMP.
 */
#include "bench/bench_pictures.h"

#include "support/bmp_builder.h"

namespace {

// Smooth areas with some texture, so RLE has runs and breaks.
std::uint32_t texture(int x, int y, int seed)
{
    std::uint32_t v = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u;
    v ^= v >> 15;
    // Each 16 x 16 block shares a value: x = 40, y = 20, seed 0 gives 2 + 1 = 3. Where the low
    // five bits of v are zero, other bits are mixed in.
    return ((x / 16 + y / 16 + seed) & 0xFF) ^ ((v & 0x1F) == 0 ? v >> 8 & 0xFF : 0);
}

} // namespace

std::string make_picture(int width, int height, int bits, DWORD compression, int seed)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bit_count = bits;
    spec.compression = compression;
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            spec.colors.push_back(std::uint32_t(i) * 0x010305u & 0xFFFFFF);
    // At 4 bits the mask is 15, which keeps an index within the 16 colours.
    const unsigned mask = bits >= 8 ? 0xFF : (1u << bits) - 1;
    const auto index = [=](int x, int y) { return texture(x, y, seed) & mask; };
    if (compression == BI_RGB && bits == 24)
        spec.bits = pack_rows(width, height, 24, [=](int x, int y) { return texture(x, y, seed) * 0x010203u; });
    else if (compression == BI_RGB)
        spec.bits = pack_rows(width, height, bits, index);
    else
        spec.bits = rle_encode(width, height, bits == 4, index);
    return bmp_file(spec);
}

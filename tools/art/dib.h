// The parts a BMP file shares with icons and cursors: the 40-byte information header, the
// colour table and the packed rows.
// Provides: append_info_header, append_colour_table, pack_rows, pack_rows_rgb, indices_fit.
// Not provided: file headers (bmpwriter.h, iconwriter.h).
#pragma once

#include "tools/art/raster.h"

#include <cstdint>
#include <string>

void append_info_header(std::string& out, int width, int height, int bits, unsigned compression,
                        std::uint32_t image_size, std::uint32_t colours_used);
void append_colour_table(std::string& out, const std::vector<Rgb>& palette);

// Rows bottom up, `bits` (1, 4 or 8) a pixel, most significant bits first, each row padded
// to four bytes.
std::string pack_rows(const IndexedImage& image, int bits);
std::string pack_rows_rgb(const RgbImage& image);

// The palette is not empty and no larger than `bits` can index, and every pixel names one of
// its entries.
bool indices_fit(const IndexedImage& image, int bits);

// Bytes in one padded row.
inline std::size_t row_stride(int width, int bits)
{
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32) * 4;
}

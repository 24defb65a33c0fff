#include "tools/art/rle.h"

#include "tools/art/bytes.h"

#include <cstdint>

namespace {

constexpr int max_run = 255;        // a count is one byte
constexpr int min_absolute = 3;     // absolute counts 0, 1 and 2 are escapes

// Pixels from `i` that repeat the pattern of `period` pixels starting there (1: one colour;
// 2: two colours taking turns, which one RLE4 byte can carry).
int pattern_run(const std::uint8_t* row, int i, int width, int period)
{
    int length = 1;
    while (i + length < width && length < max_run
           && (length < period || row[i + length] == row[i + length % period]))
        ++length;
    return length;
}

// Pixels from `i` worth sending in absolute mode: up to the next run that encodes well.
int absolute_length(const std::uint8_t* row, int i, int width, int period)
{
    int j = i;
    while (j < width && j - i < max_run && pattern_run(row, j, width, period) < min_absolute)
        ++j;
    return j - i;
}

void put_absolute8(std::string& out, const std::uint8_t* pixels, int count)
{
    put_u8(out, 0);
    put_u8(out, static_cast<unsigned>(count));
    for (int k = 0; k < count; ++k)
        put_u8(out, pixels[k]);
    if (count % 2 != 0)
        put_u8(out, 0);  // absolute runs end on a 16-bit boundary
}

void put_absolute4(std::string& out, const std::uint8_t* pixels, int count)
{
    put_u8(out, 0);
    put_u8(out, static_cast<unsigned>(count));
    const int bytes = (count + 1) / 2;
    for (int k = 0; k < bytes; ++k) {
        const unsigned high = pixels[2 * k] & 0x0F;
        const unsigned low = 2 * k + 1 < count ? (pixels[2 * k + 1] & 0x0F) : 0;
        put_u8(out, (high << 4) | low);
    }
    if (bytes % 2 != 0)
        put_u8(out, 0);
}

// One row; `period` 1 for RLE8, 2 for RLE4.
void encode_row(std::string& out, const std::uint8_t* row, int width, int period)
{
    int i = 0;
    while (i < width) {
        const int run = pattern_run(row, i, width, period);
        const int absolute = run >= min_absolute ? 0 : absolute_length(row, i, width, period);
        if (absolute >= min_absolute) {
            (period == 1 ? put_absolute8 : put_absolute4)(out, row + i, absolute);
            i += absolute;
            continue;
        }
        // a run, or a stretch too short for absolute mode
        put_u8(out, static_cast<unsigned>(run));
        if (period == 1)
            put_u8(out, row[i]);
        else
            put_u8(out, ((row[i] & 0x0Fu) << 4) | (row[run > 1 ? i + 1 : i] & 0x0Fu));
        i += run;
    }
}

std::string encode(const IndexedImage& image, int period)
{
    std::string out;
    for (int y = image.height - 1; y >= 0; --y) {
        encode_row(out, &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)],
                   image.width, period);
        put_u8(out, 0);
        put_u8(out, y == 0 ? 1 : 0);  // escape: end of bitmap after the top row, else end of line
    }
    return out;
}

}  // namespace

std::string encode_rle8(const IndexedImage& image) { return encode(image, 1); }
std::string encode_rle4(const IndexedImage& image) { return encode(image, 2); }

/*
 * Turns the bytes of an icon file into top-down RGBA pixels and resizes such pictures. read_icon
 * lets pick_largest choose a directory entry, cuts that image out, checks its header and size, and
 * only then decodes palette indices and mask bits into colour and alpha. The helpers that load
 * numbers and pixels do no bounds checks, so each size check has to stay ahead of the reads it
 * covers. scale_nearest works on the decoded picture alone.
 */
#include "tools/art/iconreader.h"

#include <cstddef>

namespace {

constexpr std::size_t directory_header = 6;
constexpr std::size_t entry_size = 16;
constexpr std::size_t info_header_size = 40;

// Reads `count` bytes as a little-endian number, starting from the last, most significant one: 28
// 00 gives 0x0028 = 40. The caller makes sure that at + count lies within `bytes`.
std::uint32_t load(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Bytes of one row of `bits`-per-pixel pixels, padded to four bytes as DIB rows are.
std::size_t row_bytes(int width, int bits)
{
    // 33 pixels of 1 bit: (33 + 31) / 32 * 4 = 8 bytes, where 32 pixels still fit in 4.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

unsigned pixel_index(const std::string& bytes, std::size_t row, int x, int bits)
{
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
    const auto byte = static_cast<std::uint8_t>(bytes[row + bit / 8]);
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8 and shifts by
    // 4 (high half of byte 1), while x = 3 starts at bit 12 and shifts by 0 (low half).
    const unsigned shift = 8 - static_cast<unsigned>(bits) - bit % 8;
    return (byte >> shift) & ((1u << bits) - 1);
}

struct Entry {
    std::size_t offset;
    std::size_t size;
    int width;
};

// Judges size by the width in the directory alone; among equal widths the first entry stays.
Result<Entry> pick_largest(const std::string& bytes)
{
    if (bytes.size() < directory_header || load(bytes, 0, 2) != 0 || load(bytes, 2, 2) != 1)
        return Refusal(Refusal::Kind::not_icon, "not an icon file");
    const std::size_t count = load(bytes, 4, 2);
    if (count == 0 || bytes.size() < directory_header + count * entry_size)
        return Refusal(Refusal::Kind::cut_short, "icon directory cut short");
    Entry best{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = directory_header + i * entry_size;
        // The width field is one byte, so the format writes 256 as 0.
        const int width = bytes[at] == 0 ? 256 : static_cast<std::uint8_t>(bytes[at]);
        if (width > best.width)
            best = {load(bytes, at + 12, 4), load(bytes, at + 8, 4), width};
    }
    // Comparing the offset first keeps the subtraction from wrapping below zero, and not adding
    // offset and size leaves no sum to overflow.
    if (best.offset > bytes.size() || best.size > bytes.size() - best.offset)
        return Refusal(Refusal::Kind::cut_short, "icon image runs past the end of the file");
    return best;
}

}  // namespace

Result<RgbaImage> read_icon(const std::string& file)
{
    const Result<Entry> entry = pick_largest(file);
    if (!entry.ok())
        return entry.refusal();
    const std::string dib = file.substr(entry.value().offset, entry.value().size);
    if (dib.size() < info_header_size || load(dib, 0, 4) != info_header_size)
        return Refusal(Refusal::Kind::unsupported, "icon image without a 40-byte header");
    const auto width = static_cast<std::int32_t>(load(dib, 4, 4));
    // An icon's header counts the rows of the colour image and of the mask together, so a picture
    // 32 rows high says 64 here and an odd number is refused.
    const auto double_height = static_cast<std::int32_t>(load(dib, 8, 4));
    const int bits = static_cast<int>(load(dib, 14, 2));
    if (width < 1 || width > 256 || double_height < 2 || double_height > 512 || double_height % 2
        || (bits != 1 && bits != 4 && bits != 8))
        return Refusal(Refusal::Kind::unsupported, "icon image size or depth not supported");
    const int height = double_height / 2;
    const std::size_t colours = std::size_t{1} << bits;
    const std::size_t table = info_header_size;
    // The colour table is taken as full for the depth: at 4 bits it has 16 entries of 4 bytes, so
    // the pixels start at 40 + 64 = 104.
    const std::size_t xor_at = table + 4 * colours;
    const std::size_t and_at = xor_at + row_bytes(width, bits) * static_cast<std::size_t>(height);
    // This one check covers all reads in the loops below: rows end within the image, and an index
    // of `bits` bits cannot pass the end of the table.
    if (dib.size() < and_at + row_bytes(width, 1) * static_cast<std::size_t>(height))
        return Refusal(Refusal::Kind::cut_short, "icon image cut short");
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up: with 32 rows, the top row y = 0 is stored row 31.
        const auto from_bottom = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned index = pixel_index(dib, xor_at + from_bottom * row_bytes(width, bits), x, bits);
            const bool clear = pixel_index(dib, and_at + from_bottom * row_bytes(width, 1), x, 1) != 0;
            const std::size_t quad = table + 4 * index;  // RGBQUAD: blue, green, red, reserved
            std::uint8_t* out = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            out[0] = static_cast<std::uint8_t>(dib[quad + 2]);
            out[1] = static_cast<std::uint8_t>(dib[quad + 1]);
            out[2] = static_cast<std::uint8_t>(dib[quad]);
            out[3] = clear ? 0 : 255;
        }
    }
    return image;
}

// The mapped coordinates stay below the source size because 2 * y + 1 is less than 2 * height. The
// source needs at least one pixel if the target has any.
RgbaImage scale_nearest(const RgbaImage& image, int width, int height)
{
    RgbaImage scaled{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    for (int y = 0; y < height; ++y) {
        // the source pixel whose centre is nearest this pixel's centre
        const int sy = static_cast<int>((2LL * y + 1) * image.height / (2LL * height));
        for (int x = 0; x < width; ++x) {
            // Going from 4 pixels to 2 picks source columns 1 and 3; going from 2 to 4 picks 0, 0,
            // 1, 1.
            const int sx = static_cast<int>((2LL * x + 1) * image.width / (2LL * width));
            const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(sx)) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            for (int c = 0; c < 4; ++c)
                scaled.pixels[to + static_cast<std::size_t>(c)] = image.pixels[from + static_cast<std::size_t>(c)];
        }
    }
    return scaled;
}

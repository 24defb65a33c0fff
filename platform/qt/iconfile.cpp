/*
 * Turns an ICO or CUR file held in memory into a one-image ICO, and that into ARGB pixels.
 * read_icon_file checks the directory and copies the first image behind a newly written one, so
 * that the image data starts at a fixed offset of 22 bytes. icon_image_is_png and
 * decode_icon_pixels rely on that offset. Numbers are read and written byte by byte as
 * little-endian, whatever the machine's own order, and input that fails a check comes back as a
 * Refusal.
 */
#include "platform/qt/iconfile.h"

#include <algorithm>

namespace {

constexpr std::size_t directory_size = 6;   // reserved, type, count
constexpr std::size_t entry_size = 16;      // one image's directory entry

unsigned read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t read32(const unsigned char* p)
{
    // The top byte is cast first because shifting it as an int could run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void write16(unsigned char* p, unsigned value)
{
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
}
void write32(unsigned char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

Result<IconFileImage> read_icon_file(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size < directory_size + entry_size)
        return Refusal("shorter than one directory entry");
    const unsigned type = read16(data + 2);
    if (read16(data) != 0 || (type != 1 && type != 2))
        return Refusal("not an icon or cursor file");
    if (read16(data + 4) == 0)
        return Refusal("no images");
    const unsigned char* entry = data + directory_size;
    const std::uint32_t bytes = read32(entry + 8);
    const std::uint32_t offset = read32(entry + 12);
    // offset is compared first, so size - offset cannot wrap; a sum of offset and bytes could, in
    // 32 bits.
    if (bytes == 0 || offset > size || bytes > size - offset)
        return Refusal("image data outside the file");

    IconFileImage result;
    result.cursor = type == 2;
    if (result.cursor) {  // a cursor keeps its hot spot where an icon keeps planes and depth
        result.hot_x = static_cast<int>(read16(entry + 4));
        result.hot_y = static_cast<int>(read16(entry + 6));
    }
    // Zero filled, so the reserved word at the start needs no write.
    result.as_ico.assign(directory_size + entry_size + bytes, 0);
    unsigned char* out = result.as_ico.data();
    write16(out + 2, 1);
    write16(out + 4, 1);
    for (int i = 0; i < 4; ++i)
        out[directory_size + i] = entry[i];  // width, height, colours, reserved
    // For a cursor this puts planes and depth where the hot spot was, so the copy reads as an
    // icon.
    write16(out + directory_size + 4, 1);
    write16(out + directory_size + 6, 0);  // depth: taken from the image header
    write32(out + directory_size + 8, bytes);
    write32(out + directory_size + 12, directory_size + entry_size);
    std::copy(data + offset, data + offset + bytes, out + directory_size + entry_size);
    return result;
}

namespace {

constexpr std::size_t image_at = icon_image_offset;
static_assert(image_at == directory_size + entry_size);
constexpr int largest_side = 1024;

}  // namespace

bool icon_image_is_png(const IconFileImage& image)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return image.as_ico.size() >= image_at + 8
        && std::equal(signature, signature + 8, image.as_ico.begin() + image_at);
}

Result<IconPixels> decode_icon_pixels(const IconFileImage& image)
{
    if (image.as_ico.size() < image_at + 40)
        return Refusal("image shorter than its header");
    const unsigned char* dib = image.as_ico.data() + image_at;
    const std::size_t size = image.as_ico.size() - image_at;
    const std::uint32_t header = read32(dib);
    // A PNG smaller than a gigabyte fails here, since its signature reads as a header size of
    // 0x474E5089.
    if (header < 40 || header > size)
        return Refusal("image header size not 40 to the image's size");
    const auto width = static_cast<std::int32_t>(read32(dib + 4));
    const auto stacked = static_cast<std::int32_t>(read32(dib + 8));  // XOR and AND halves
    const unsigned bits = read16(dib + 14);
    const std::uint32_t compression = read32(dib + 16);
    const std::uint32_t used = read32(dib + 32);
    // stacked counts both halves, so an icon 32 pixels high has 64 here; a negative height, which
    // marks top-down rows, is refused.
    if (width <= 0 || width > largest_side || stacked <= 1 || stacked > 2 * largest_side || stacked % 2 != 0)
        return Refusal("image size not between 1 and 1024 pixels a side");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Refusal("image bit count not 1, 4, 8, 16, 24 or 32");
    if (compression != 0)
        return Refusal("image compressed");
    const std::size_t full_table = bits <= 8 ? std::size_t{1} << bits : 0;
    // A count of 0, or one beyond the full table, means the full table: 2, 16 or 256 entries.
    const std::size_t colours = bits <= 8 ? (used != 0 && used < full_table ? used : full_table) : 0;
    const int height = stacked / 2;
    // Rows are padded to 4 bytes: 17 pixels of 24 bits are 408 bits, which take 13 words or 52
    // bytes.
    const std::size_t xor_row = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t and_row = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    const std::size_t table_at = header;
    const std::size_t xor_at = table_at + 4 * colours;
    const std::size_t and_at = xor_at + xor_row * height;
    // The AND mask lies last, so this one test bounds the table and both bitmaps. The mask is
    // required even of 32-bit images whose alpha leaves it unused.
    if (and_at + and_row * height > size)
        return Refusal("image shorter than its bitmaps");

    IconPixels out;
    out.width = width;
    out.height = height;
    out.argb.resize(static_cast<std::size_t>(width) * height);
    const auto colour = [&](std::size_t index) -> std::uint32_t {
        // An index past a short table gives opaque black instead of reading on into the bitmap.
        if (index >= colours)
            return 0xFF000000;
        const unsigned char* q = dib + table_at + 4 * index;  // blue, green, red, reserved
        return 0xFF000000 | (std::uint32_t(q[2]) << 16) | (std::uint32_t(q[1]) << 8) | q[0];
    };
    bool any_alpha = false;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = dib + xor_at + xor_row * (height - 1 - y);  // rows bottom up
        std::uint32_t* line = out.argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            switch (bits) {
            // The leftmost pixel is the top bit: x = 10 is in byte 1, shifted down by 5.
            case 1: pixel = colour((row[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: pixel = colour((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF); break;
            case 8: pixel = colour(row[x]); break;
            case 16: {  // 5-5-5
                const unsigned v = read16(row + 2 * x);
                // Repeats the top bits at the bottom, so that 31 becomes 255 and not 248.
                const auto five = [](unsigned c) { return (c << 3) | (c >> 2); };
                pixel = 0xFF000000 | (five((v >> 10) & 31) << 16) | (five((v >> 5) & 31) << 8) | five(v & 31);
                break;
            }
            case 24:
                pixel = 0xFF000000 | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8)
                    | row[3 * x];
                break;
            default:
                pixel = read32(row + 4 * x);
                // One non-zero alpha byte anywhere makes the whole alpha channel count; with none
                // the image would be entirely clear, so the mask decides instead.
                any_alpha = any_alpha || (pixel >> 24) != 0;
                break;
            }
            line[x] = pixel;
        }
    }
    if (bits == 32 && any_alpha)
        return out;
    for (int y = 0; y < height; ++y) {
        const unsigned char* mask = dib + and_at + and_row * (height - 1 - y);
        std::uint32_t* line = out.argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
            // A set mask bit drops the colour beneath it; a clear one forces full opacity, which
            // 32-bit pixels with zero alpha need.
            line[x] = transparent ? 0 : (line[x] | 0xFF000000);
        }
    }
    return out;
}

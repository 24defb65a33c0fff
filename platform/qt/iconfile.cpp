#include "platform/qt/iconfile.h"

namespace {

constexpr std::size_t directory_size = 6;   // reserved, type, count
constexpr std::size_t entry_size = 16;      // one image's directory entry

unsigned read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t read32(const unsigned char* p)
{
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
    if (bytes == 0 || offset > size || bytes > size - offset)
        return Refusal("image data outside the file");

    IconFileImage result;
    result.cursor = type == 2;
    if (result.cursor) {  // a cursor keeps its hot spot where an icon keeps planes and depth
        result.hot_x = static_cast<int>(read16(entry + 4));
        result.hot_y = static_cast<int>(read16(entry + 6));
    }
    result.as_ico.assign(directory_size + entry_size + bytes, 0);
    unsigned char* out = result.as_ico.data();
    write16(out + 2, 1);
    write16(out + 4, 1);
    for (int i = 0; i < 4; ++i)
        out[directory_size + i] = entry[i];  // width, height, colours, reserved
    write16(out + directory_size + 4, 1);
    write16(out + directory_size + 6, 0);  // depth: taken from the image header
    write32(out + directory_size + 8, bytes);
    write32(out + directory_size + 12, directory_size + entry_size);
    std::copy(data + offset, data + offset + bytes, out + directory_size + entry_size);
    return result;
}

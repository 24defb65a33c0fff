/*
 * Builds a complete PNG file in a string. write_png puts a filter byte before each pixel row,
 * wraps the rows in an uncompressed zlib stream and frames the parts as chunks. Two checksums are
 * involved: Adler-32 over the raw rows inside the stream, and CRC-32 over each chunk.
 */
#include "tools/art/pngwriter.h"

#include <array>
#include <cstdint>

namespace {

// PNG and zlib store their numbers big-endian.
void put_be32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;  // the PNG polynomial, reflected
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const std::string& bytes)
{
    std::uint32_t a = 1, b = 0;
    for (char byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void put_chunk(std::string& out, const char* type, const std::string& data)
{
    put_be32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length before them.
    const std::string body = std::string(type, 4) + data;
    out += body;
    put_be32(out, crc32(body));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
std::string zlib_stored(const std::string& raw)
{
    std::string out("\x78\x01", 2);
    std::size_t at = 0;
    // The body runs once even for empty input, because the stream needs a block marked as last.
    // 70000 bytes become a block of 65535 with flag 0 and one of 4465 with flag 1.
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        // A stored block repeats its length with all bits inverted, and decoders check the pair.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    put_be32(out, adler32(raw));
    return out;
}

}  // namespace

// `pixels` must hold width * height * 4 bytes, since rows are copied by address. A 32 x 32 image
// gives 32 rows of 1 + 128 bytes.
std::string write_png(const RgbaImage& image)
{
    std::string header;
    put_be32(header, static_cast<std::uint32_t>(image.width));
    put_be32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

    std::string rows;
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        rows += '\0';  // filter type None
        rows.append(reinterpret_cast<const char*>(image.pixels.data()) + static_cast<std::size_t>(y) * stride, stride);
    }

    std::string out("\x89PNG\r\n\x1a\n", 8);
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib_stored(rows));
    put_chunk(out, "IEND", "");
    return out;
}

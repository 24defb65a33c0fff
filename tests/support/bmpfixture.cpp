#include "support/bmpfixture.h"

namespace {

void put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::string make_bmp24(int width, int height,
                       const std::function<std::uint32_t(int x, int y)>& colour)
{
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t bits = row * static_cast<std::uint32_t>(height);
    std::string out = "BM";
    put32(out, 54 + bits);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = colour(x, y);
            line += static_cast<char>(rgb & 0xFF);
            line += static_cast<char>((rgb >> 8) & 0xFF);
            line += static_cast<char>((rgb >> 16) & 0xFF);
        }
        line.resize(row, '\0');
        out += line;
    }
    return out;
}

std::string solid_bmp(int width, int height, std::uint32_t rgb)
{
    return make_bmp24(width, height, [rgb](int, int) { return rgb; });
}

std::uint32_t coordinate_colour(int x, int y)
{
    const std::uint32_t blue = static_cast<std::uint32_t>((x / 256) + 16 * (y / 256));
    return (static_cast<std::uint32_t>(x % 256) << 16) | (static_cast<std::uint32_t>(y % 256) << 8)
        | blue;
}

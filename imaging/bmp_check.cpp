#include "imaging/bmp_check.h"

#include <algorithm>

Result<BmpPlan> plan_bmp_load(const BITMAPFILEHEADER& header, const BYTE* prefix,
                              std::size_t prefix_size, long long dib_part_size)
{
    using Kind = Refusal::Kind;
    if (header.bfType != BMP_SIGNATURE)
        return Refusal(Kind::not_bmp, "no BM signature");
    if (dib_part_size <= 0)
        return Refusal(Kind::not_bmp, "nothing after the file header");
    const auto part = static_cast<std::size_t>(dib_part_size);
    if (prefix_size > part)
        return Refusal(Kind::bad_argument, "prefix longer than the file");
    Result<DibFormat> format = parse_dib_format(prefix, prefix_size);
    if (!format.ok())
        return format.refusal();
    BmpPlan p;
    p.format = format.value();
    const std::size_t packed = sizeof(BITMAPFILEHEADER) + p.format.bits_offset;
    std::size_t bits_at = header.bfOffBits == 0 ? packed : header.bfOffBits;
    if (bits_at < packed)
        return Refusal(Kind::unsupported, "bits start inside the colour table");
    if (bits_at > sizeof(BITMAPFILEHEADER) + part)
        return Refusal(Kind::cut_short, "bits start past the end of the file");
    p.bits_file_offset = bits_at;
    const std::size_t in_file = sizeof(BITMAPFILEHEADER) + part - bits_at;
    if (p.format.row_bytes > 0) {
        // The last row's padding may be missing; its pixels may not.
        const std::size_t last_row = dib_row_pixel_bytes(p.format);
        if (in_file < p.format.row_bytes * (p.format.height - 1) + last_row)
            return Refusal(Kind::cut_short, "bits shorter than the picture");
        p.bits_size = std::min(in_file, dib_bits_size(p.format));
    } else if (in_file < 2) {
        return Refusal(Kind::cut_short, "no compressed bits");
    } else {
        p.bits_size = std::min(in_file, max_compressed_bits(p.format));
    }
    p.block_size = p.format.bits_offset + p.bits_size;
    return p;
}

std::size_t max_compressed_bits(const DibFormat& format)
{
    // The longest stream a sane encoder writes: a two-byte run for every pixel, an end of
    // line for every row and the end of the bitmap. Anything after that draws nothing.
    const std::size_t pixels = std::size_t(format.width) * std::size_t(format.height);
    return 2 * pixels + 2 * std::size_t(format.height) + 2;
}

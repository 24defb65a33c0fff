#include "imaging/bmp_check.h"

const char* plan_bmp_load(const BITMAPFILEHEADER& header, const BYTE* prefix,
                          std::size_t prefix_size, long long dib_part_size, BmpPlan* plan)
{
    if (header.bfType != BMP_SIGNATURE)
        return "no BM signature";
    if (dib_part_size <= 0)
        return "nothing after the file header";
    if (static_cast<unsigned long long>(dib_part_size) > max_dib_part)
        return "DIB part larger than 512 MiB";
    const auto part = static_cast<std::size_t>(dib_part_size);
    if (prefix_size > part)
        return "prefix longer than the file";
    BmpPlan p;
    if (const char* refusal = parse_dib_format(prefix, prefix_size, &p.format))
        return refusal;
    const std::size_t packed = sizeof(BITMAPFILEHEADER) + p.format.bits_offset;
    std::size_t bits_at = header.bfOffBits == 0 ? packed : header.bfOffBits;
    if (bits_at < packed)
        return "bits start inside the colour table";
    if (bits_at > sizeof(BITMAPFILEHEADER) + part)
        return "bits start past the end of the file";
    p.bits_file_offset = bits_at;
    p.bits_size = sizeof(BITMAPFILEHEADER) + part - bits_at;
    p.block_size = p.format.bits_offset + p.bits_size;
    if (p.format.row_bytes > 0) {
        // The last row's padding may be missing; its pixels may not.
        const std::size_t last_row = dib_row_pixel_bytes(p.format);
        if (p.bits_size < p.format.row_bytes * (p.format.height - 1) + last_row)
            return "bits shorter than the picture";
    } else if (p.bits_size < 2) {
        return "no compressed bits";
    }
    *plan = p;
    return nullptr;
}

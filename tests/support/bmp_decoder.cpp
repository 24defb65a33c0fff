/*
 * Decodes BMP, icon and cursor bytes into plain pixel arrays and answers malformed input with a
 * reason instead of an exception. decode_bmp and decode_icon check their own file header, then
 * pass their Reader to read_dib, which takes the information header and colour table and leaves
 * the bits to read_rows or read_rle. The Reader's position is the state they share: a stage goes
 * on where the last one stopped unless a stored offset moves it. Rows are stored bottom up in the
 * file and turned top down here.
 */
#include "support/bmp_decoder.h"

namespace {

// Reads little-endian values. Past the end it returns 0 and sets failed, which is never cleared,
// so a caller can read a group of fields and check once. It holds only a reference, so the string
// must outlive it.
struct Reader {
    const std::string& bytes;
    std::size_t pos = 0;
    bool failed = false;

    unsigned u8()
    {
        if (pos >= bytes.size()) {
            failed = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes[pos++]);
    }
    // The low byte is read in its own statement because C++ does not fix the order in which the
    // operands of | are evaluated.
    unsigned u16() { const unsigned low = u8(); return low | (u8() << 8); }
    std::uint32_t u32() { const std::uint32_t low = u16(); return low | (static_cast<std::uint32_t>(u16()) << 16); }
    std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
};

// Starts from a fresh result, so a refused file never hands out half-filled pixels.
DecodedDib refuse(const char* reason)
{
    DecodedDib dib;
    dib.error = reason;
    return dib;
}

bool read_rows(Reader& in, DecodedDib& dib)
{
    // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32 * 4 = 12
    // bytes, 9 of data and 3 of padding.
    const std::size_t stride = (static_cast<std::size_t>(dib.width) * dib.bits + 31) / 32 * 4;
    for (int row = dib.height - 1; row >= 0; --row) {
        const std::size_t start = in.pos;
        for (int x = 0; x < dib.width; ++x) {
            std::uint32_t value = 0;
            if (dib.bits == 24) {
                const unsigned b = in.u8(), g = in.u8(), r = in.u8();
                value = (r << 16) | (g << 8) | b;
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * dib.bits;
                const std::size_t at = start + bit / 8;
                if (at >= in.bytes.size())
                    return false;
                const unsigned byte = static_cast<unsigned char>(in.bytes[at]);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and
                // takes the high half, x = 1 shifts by 0 and takes the low half.
                value = (byte >> (8 - dib.bits - bit % 8)) & ((1u << dib.bits) - 1);
            }
            dib.pixels[static_cast<std::size_t>(row) * dib.width + x] = value;
        }
        // Skips the padding, and at less than 24 bits the whole row, since that branch reads
        // without moving pos. A last row without its padding is refused.
        in.pos = start + stride;
        if (in.pos > in.bytes.size())
            return false;
    }
    return !in.failed;
}

// RLE8 and RLE4 with every escape (end of line, end of bitmap, delta); every pixel must be
// written exactly once, or the file is refused.
bool read_rle(Reader& in, DecodedDib& dib, std::vector<bool>& written)
{
    int x = 0, y = dib.height - 1;  // y counts top down; the file starts at the bottom row
    // Refuses a pixel outside the picture or one already written; a run never wraps into the next
    // row.
    auto put = [&](unsigned value) {
        if (x >= dib.width || y < 0)
            return false;
        const std::size_t at = static_cast<std::size_t>(y) * dib.width + x;
        if (written[at])
            return false;
        written[at] = true;
        dib.pixels[at] = value;
        ++x;
        return true;
    };
    const bool four = dib.compression == 2;
    for (;;) {
        const unsigned count = in.u8(), value = in.u8();
        if (in.failed)
            return false;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i) {
                if (!put(four ? ((i % 2 == 0) ? value >> 4 : value & 0x0F) : value))
                    return false;
            }
        } else if (value == 0) {
            x = 0;
            // y may become -1 when the top row also has an end of line; that is accepted as long
            // as no pixel follows.
            --y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            // Neither x within a row nor y ever goes back, so pixels jumped over stay unwritten
            // and the check after the loop refuses the file.
            x += static_cast<int>(in.u8());
            y -= static_cast<int>(in.u8());
        } else {
            // Literal pixels are padded to an even number of bytes: 5 pixels in RLE4 take 3 bytes
            // and one of padding.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            if (in.pos + bytes > in.bytes.size())
                return false;
            for (unsigned i = 0; i < value; ++i) {
                const unsigned byte = static_cast<unsigned char>(in.bytes[in.pos + (four ? i / 2 : i)]);
                if (!put(four ? ((i % 2 == 0) ? byte >> 4 : byte & 0x0F) : byte))
                    return false;
            }
            in.pos += bytes + (bytes % 2);
        }
    }
    for (bool done : written) {
        if (!done)
            return false;
    }
    return in.pos <= in.bytes.size();
}

DecodedDib read_dib(Reader& in, std::size_t bits_offset, bool icon)
{
    DecodedDib dib;
    if (in.u32() != 40)
        return refuse("information header is not 40 bytes");
    dib.width = in.s32();
    const std::int32_t height = in.s32();
    in.u16();  // planes
    dib.bits = static_cast<int>(in.u16());
    dib.compression = in.u32();
    in.u32();
    in.u32();
    in.u32();
    std::uint32_t used = in.u32();
    in.u32();
    // The limit holds the pixel array to 4096 * 4096 entries. A negative height, which marks
    // top-down rows, is refused as well.
    if (in.failed || dib.width <= 0 || dib.width > 4096 || height <= 0 || height > 4096)
        return refuse("bad size");
    // An icon's header counts the colour rows and the mask rows together, so 64 means a picture 32
    // high.
    dib.height = icon ? height / 2 : height;
    if (dib.bits != 1 && dib.bits != 4 && dib.bits != 8 && dib.bits != 24)
        return refuse("bad bit count");
    // Zero stands for a full table, 16 entries at 4 bits.
    if (dib.bits < 24 && used == 0)
        used = 1u << dib.bits;
    if (used > 256)
        return refuse("colour table too large");
    for (std::uint32_t i = 0; i < used; ++i) {
        const unsigned b = in.u8(), g = in.u8(), r = in.u8();
        in.u8();
        dib.palette.push_back((r << 16) | (g << 8) | b);
    }
    // Zero means the bits follow the colour table directly, as in an icon.
    if (bits_offset != 0)
        in.pos = bits_offset;
    dib.pixels.assign(static_cast<std::size_t>(dib.width) * dib.height, 0);
    bool ok = false;
    if (dib.compression == 0) {
        ok = read_rows(in, dib);
    } else if ((dib.compression == 1 && dib.bits == 8) || (dib.compression == 2 && dib.bits == 4)) {
        std::vector<bool> written(dib.pixels.size(), false);
        ok = read_rle(in, dib, written);
    }
    if (!ok)
        return refuse("bits truncated or malformed");
    if (dib.bits < 24) {
        for (std::uint32_t index : dib.pixels) {
            if (index >= dib.palette.size())
                return refuse("index outside the colour table");
        }
    }
    if (icon) {
        // The mask follows the colour bits as a 1-bit image with its own row padding, so read_rows
        // can go on from the current position.
        DecodedDib mask;
        mask.width = dib.width;
        mask.height = dib.height;
        mask.bits = 1;
        mask.pixels.assign(dib.pixels.size(), 0);
        if (!read_rows(in, mask))
            return refuse("mask truncated");
        dib.mask.assign(mask.pixels.begin(), mask.pixels.end());
    }
    dib.ok = true;
    return dib;
}

}  // namespace

DecodedDib decode_bmp(const std::string& file)
{
    Reader in{file};
    if (in.u8() != 'B' || in.u8() != 'M')
        return refuse("no BM signature");
    const std::uint32_t size = in.u32();
    in.u32();
    const std::uint32_t offset = in.u32();
    if (size != file.size())
        return refuse("file size field differs from the file");
    if (offset >= file.size())
        return refuse("bits offset past the end");
    return read_dib(in, offset, false);
}

DecodedIcon decode_icon(const std::string& file)
{
    DecodedIcon icon;
    Reader in{file};
    in.u16();
    icon.type = in.u16();
    const unsigned count = in.u16();
    in.u8();
    in.u8();
    icon.colour_count = in.u8();
    in.u8();
    // These two words are the hot spot in a cursor; an icon keeps its planes and bit count there.
    icon.hot_x = in.u16();
    icon.hot_y = in.u16();
    const std::uint32_t size = in.u32();
    const std::uint32_t offset = in.u32();
    // With one image the bits start at 22, after a 6-byte header and one 16-byte entry, and must
    // run exactly to the file's end.
    if (in.failed || count != 1 || offset != 22 || offset + size != file.size()) {
        icon.error = "bad icon directory";
        return icon;
    }
    in.pos = offset;
    icon.image = read_dib(in, 0, true);
    icon.ok = icon.image.ok;
    icon.error = icon.image.error;
    return icon;
}

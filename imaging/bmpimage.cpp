#include "imaging/bmpimage.h"

#include "imaging/bmp_check.h"
#include "imaging/stream_copy.h"
#include "platform/dos/dosfile.h"
#include "platform/kernel/globalmem.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The file's bytes pass through a buffer that stays in the cache, then stream into the block:
// cheaper than letting the system copy them straight into the block, which would first read
// every line of it.
constexpr std::size_t transfer_size = std::size_t{256} << 10;

Refusal cut_short() { return Refusal(Refusal::Kind::cut_short, "file shorter than its length"); }
Refusal short_header() { return Refusal(Refusal::Kind::not_bmp, "file shorter than its header"); }

// Reads `count` bytes at the file position, or says why not: the file's own refusal (it
// stalled, or could not be read), else `short_read` for a file that ends first.
Result<void> read_exactly(DosFile& file, void* to, std::size_t count, Refusal short_read)
{
    if (file.read(to, static_cast<long>(count)) == static_cast<long>(count))
        return {};
    if (file.refusal() != nullptr)
        return *file.refusal();
    return short_read;
}

Result<void> read_whole(DosFile& file, BYTE* to, std::size_t size)
{
    static std::vector<BYTE> transfer(transfer_size);
    while (size > 0) {
        const std::size_t step = std::min(size, transfer_size);
        if (Result<void> read = read_exactly(file, transfer.data(), step, cut_short()); !read.ok())
            return read;
        stream_copy(to, transfer.data(), step);
        to += step;
        size -= step;
    }
    finish_stream_copies();
    return {};
}

} // namespace

int BMPImage::refuse(Refusal refusal)
{
    m_refusal = std::move(refusal);
    return 0;
}

int BMPImage::read(const char* filename)
{
    m_refusal.reset();
    if (body()->p_dib)
        detach();
    std::memset(&bmphdr, 0, sizeof bmphdr);
    // A file known to be shorter than the file header is refused as reading it would be, without
    // opening it: a folder of many empty names is dropped at the cost of looking each one up.
    if (const std::optional<long> size = DosFile::known_size(filename);
        size && *size < static_cast<long>(sizeof bmphdr))
        return refuse(short_header());
    DosFile file;
    if (!file.open(filename, DosFile::Mode::read))
        return refuse(*file.refusal());
    if (Result<void> read = read_exactly(file, &bmphdr, sizeof bmphdr, short_header()); !read.ok())
        return refuse(read.refusal());
    if (bmphdr.bfType != BMP_SIGNATURE)
        return refuse(Refusal(Refusal::Kind::not_bmp, "no BM signature"));
    const long file_size = file.size();
    if (file_size < 0)
        return refuse(Refusal(Refusal::Kind::unreadable, "file length unknown"));
    const long long part = static_cast<long long>(file_size) - static_cast<long>(sizeof bmphdr);

    BYTE prefix[bmp_prefix_size];
    const std::size_t prefix_size = part > 0 ? std::min<std::size_t>(part, sizeof prefix) : 0;
    if (Result<void> read = read_exactly(file, prefix, prefix_size, cut_short()); !read.ok())
        return refuse(read.refusal());
    const Result<BmpPlan> planned = plan_bmp_load(bmphdr, prefix, prefix_size, part);
    if (!planned.ok())
        return refuse(planned.refusal());
    const BmpPlan& plan = planned.value();

    // Every byte of the block is written below, or the block goes; no zero fill needed.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(plan.block_size));
    auto* dib = static_cast<BYTE*>(GlobalLock(block));
    if (!dib) {
        GlobalFree(block);
        return refuse(Refusal(Refusal::Kind::no_memory, "no memory for the DIB block"));
    }
    std::memcpy(dib, prefix, plan.format.bits_offset);
    Result<void> bits = file.seek(static_cast<long>(plan.bits_file_offset))
        ? read_whole(file, dib + plan.format.bits_offset, plan.bits_size) : cut_short();
    if (!bits.ok()) {
        GlobalUnlock(block);
        GlobalFree(block);
        return refuse(bits.refusal());
    }
    attach_dib(dib, plan.format, plan.block_size);
    return 1;
}

int BMPImage::write(const char* filename)
{
    const ImageData* body = this->body();
    if (!body->p_dib)
        return 0;
    const std::size_t size = body->dib_size;
    DosFile file;
    if (!file.open(filename, DosFile::Mode::write))
        return 0;
    bmphdr.bfType = BMP_SIGNATURE;
    bmphdr.bfSize = static_cast<DWORD>(sizeof bmphdr + size);
    bmphdr.bfReserved1 = 0;
    bmphdr.bfReserved2 = 0;
    bmphdr.bfOffBits = static_cast<DWORD>(sizeof bmphdr + body->format.bits_offset);
    const bool written = file.write(&bmphdr, sizeof bmphdr) == static_cast<long>(sizeof bmphdr)
        && file.write(body->p_dib, static_cast<long>(size)) == static_cast<long>(size);
    const bool closed = file.close();
    return written && closed ? 1 : 0;
}

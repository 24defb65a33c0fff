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

bool read_whole(DosFile& file, BYTE* to, std::size_t size)
{
    static std::vector<BYTE> transfer(transfer_size);
    while (size > 0) {
        const std::size_t step = std::min(size, transfer_size);
        if (file.read(transfer.data(), static_cast<long>(step)) != static_cast<long>(step))
            return false;
        stream_copy(to, transfer.data(), step);
        to += step;
        size -= step;
    }
    finish_stream_copies();
    return true;
}

} // namespace

int BMPImage::refuse(const char* reason)
{
    m_refusal = reason;
    return 0;
}

int BMPImage::read(const char* filename)
{
    m_refusal = nullptr;
    if (body()->p_dib)
        detach();
    DosFile file;
    if (!file.open(filename, DosFile::Mode::read))
        return refuse(file.refusal());
    std::memset(&bmphdr, 0, sizeof bmphdr);
    if (file.read(&bmphdr, sizeof bmphdr) != static_cast<long>(sizeof bmphdr))
        return refuse("file shorter than its header");
    if (bmphdr.bfType != BMP_SIGNATURE)
        return refuse("no BM signature");
    const long file_size = file.size();
    if (file_size < 0)
        return refuse("file length unknown");
    const long long part = static_cast<long long>(file_size) - static_cast<long>(sizeof bmphdr);

    BYTE prefix[bmp_prefix_size];
    const std::size_t prefix_size = part > 0 ? std::min<std::size_t>(part, sizeof prefix) : 0;
    if (file.read(prefix, static_cast<long>(prefix_size)) != static_cast<long>(prefix_size))
        return refuse("file shorter than its length");
    BmpPlan plan;
    if (const char* refusal = plan_bmp_load(bmphdr, prefix, prefix_size, part, &plan))
        return refuse(refusal);

    // Every byte of the block is written below, or the block goes; no zero fill needed.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(plan.block_size));
    auto* dib = static_cast<BYTE*>(GlobalLock(block));
    if (!dib) {
        GlobalFree(block);
        return refuse("no memory for the DIB block");
    }
    std::memcpy(dib, prefix, plan.format.bits_offset);
    if (!file.seek(static_cast<long>(plan.bits_file_offset))
        || !read_whole(file, dib + plan.format.bits_offset, plan.bits_size)) {
        GlobalUnlock(block);
        GlobalFree(block);
        return refuse("file shorter than its length");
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

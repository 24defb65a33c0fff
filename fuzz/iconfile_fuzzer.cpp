// ICO and CUR files of any shape: the directory reader never reads outside the file, the
// one-image file it makes holds exactly the image it names, and the pixel decoder reads
// nothing outside that image and gives width x height pixels.
#include "platform/gdi/iconfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<IconFileImage> read = read_icon_file(data, size);
    if (!read.ok())
        return 0;
    const IconFileImage& image = read.value();
    if (image.as_ico.size() < 22 || image.as_ico.size() - 22 > size)
        std::abort();
    unsigned sum = 0;
    for (unsigned char byte : image.as_ico)
        sum += byte;
    const Result<IconPixels> pixels = decode_icon_pixels(image);
    if (pixels.ok()) {
        const IconPixels& p = pixels.value();
        if (p.width <= 0 || p.height <= 0 || p.argb.size() != std::size_t(p.width) * std::size_t(p.height))
            std::abort();
        for (std::uint32_t pixel : p.argb)
            sum += pixel;
    }
    return static_cast<int>(sum & 0);
}

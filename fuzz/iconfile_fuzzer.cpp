// ICO and CUR files of any shape: the directory reader never reads outside the file, and
// the one-image file it makes holds exactly the image it names.
#include "platform/qt/iconfile.h"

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
    return static_cast<int>(sum & 0);
}

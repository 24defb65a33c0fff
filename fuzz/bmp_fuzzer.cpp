// A BMP file through BMPImage::read (a real file, a DOS path), then drawn onto a 640 x 480
// surface as the show draws it, cut into a sub-image, and written back.
#include "imaging/bmpimage.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/gdi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string g_folder;  // a fresh host folder, reached through drive Z: (the host's root)

void remove_folder()
{
    std::remove((g_folder + "/in.bmp").c_str());
    std::remove((g_folder + "/out.bmp").c_str());
    rmdir(g_folder.c_str());
}

std::string dos_path(const char* name)
{
    std::string path = "z:" + g_folder + "/" + name;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/bmp_fuzzer.XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    g_folder = folder;
    // An empty Windows directory: no drive map, so Z: is the host's root.
    setenv("XDG_CONFIG_HOME", folder, 1);
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Pictures of more than 4 Mpixel cost a run of up to a second each for no new paths:
    // sizes up to the 256 MiB cap go through the same code, tested on their own.
    if (size > 14) {
        const Result<DibFormat> format = parse_dib_format(data + 14, size - 14);
        if (format.ok() && std::size_t(format.value().width) * format.value().height > (std::size_t{1} << 22))
            return 0;
    }
    FILE* file = std::fopen((g_folder + "/in.bmp").c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();
    BMPImage image;
    if (!image.read(dos_path("in.bmp").c_str()))
        return 0;
    static std::vector<std::uint32_t> pixels(640 * 480);  // kept: a fresh one faults 300 pages in
    Surface surface{pixels.data(), 640, 480, 640};
    HDC dc = create_surface_dc(&surface);
    const short x = static_cast<short>((640 - static_cast<int>(image.width())) / 2);
    const short y = static_cast<short>((480 - static_cast<int>(image.height())) / 2);
    image.show(dc, 0, 0, x, y, 0, 0, SRCCOPY);
    image.show(dc, 7, 3, 0, 0, 0, 0, SRCCOPY);
    Image sub(dc, &image, 1, 1, 0, 0);
    sub.show(dc, 0, 0, 5, 5, 0, 0, SRCINVERT);
    image.write(dos_path("out.bmp").c_str());
    DeleteDC(dc);
    return 0;
}

// tavrin_iconpng: a program's icon resource as a desktop icon.
//   tavrin_iconpng ICON SIZE OUTPUT   the largest image of ICON, scaled to SIZE x SIZE
//                                     without smoothing, as the PNG file OUTPUT
#include "tools/art/iconreader.h"
#include "tools/art/pngwriter.h"
#include "tools/outfile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: tavrin_iconpng ICON SIZE OUTPUT\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 1024) {
        std::fprintf(stderr, "tavrin_iconpng: size %s not between 1 and 1024\n", argv[2]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "tavrin_iconpng: %s: cannot be read\n", argv[1]);
        return 1;
    }
    const Result<RgbaImage> icon = read_icon(bytes);
    if (!icon.ok()) {
        std::fprintf(stderr, "tavrin_iconpng: %s: %s\n", argv[1], icon.refusal().reason().c_str());
        return 1;
    }
    if (!write_file_replacing(argv[3], write_png(scale_nearest(icon.value(), size, size)))) {
        std::fprintf(stderr, "tavrin_iconpng: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

// tavrin_artgen: writes one generated picture.
//   tavrin_artgen NAME OUTPUT     the picture NAME (see pictures.cpp) into the file OUTPUT
//   tavrin_artgen --list          the names, one a line
#include "tools/outfile.h"
#include "tools/artgen/pictures.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const GeneratedPicture& picture : generated_pictures())
            std::printf("%.*s\n", static_cast<int>(picture.name.size()), picture.name.data());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavrin_artgen NAME OUTPUT | --list\n");
        return 2;
    }
    for (const GeneratedPicture& picture : generated_pictures()) {
        if (picture.name != argv[1])
            continue;
        const std::string bytes = picture.make();
        if (bytes.empty() || !write_file_replacing(argv[2], bytes)) {
            std::fprintf(stderr, "tavrin_artgen: cannot make %s into %s\n", argv[1], argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "tavrin_artgen: no picture named %s\n", argv[1]);
    return 1;
}

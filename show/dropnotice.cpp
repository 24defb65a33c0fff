#include "show/dropnotice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct Wording {
    const char* refusal_part;  // a piece of the reader's refusal text
    const char* words;
};

// First match wins: the colour table's own refusals come before the general size ones.
const Wording wordings[] = {
    {"no BM signature", "not a BMP file"},
    {"shorter than its header", "not a BMP file"},
    {"nothing after the file header", "not a BMP file"},
    {"colour table larger", "a colour table larger than the depth allows"},
    {"cut short", "cut short"},
    {"shorter than", "cut short"},
    {"past the end", "cut short"},
    {"no compressed bits", "cut short"},
    {"MiB", "too large for memory"},
    {"no memory", "too large for memory"},
    {"length unknown", "cannot be read"},
};

std::string open_failure(int error)
{
    if (error == 0 || error == ENOENT || error == ENOTDIR)
        return "cannot be opened: no such file";
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return "cannot be opened: " + text;
}

}  // namespace

std::string drop_reason(const char* refusal, int open_error)
{
    if (refusal == nullptr)
        return "cannot be read";
    if (std::strstr(refusal, "cannot open") != nullptr)
        return open_failure(open_error);
    for (const Wording& wording : wordings) {
        if (std::strstr(refusal, wording.refusal_part) != nullptr)
            return wording.words;
    }
    return std::string("a BMP file the show cannot read (") + refusal + ")";
}

void report_dropped(const char* name, const char* refusal, int open_error)
{
    std::fprintf(stderr, "tavrin: dropped \"%s\": %s\n", name ? name : "",
                 drop_reason(refusal, open_error).c_str());
}

void report_nothing_to_show(NothingToShow why, const char* scanned_folder)
{
    if (why == NothingToShow::none_readable)
        std::fprintf(stderr, "tavrin: no picture left to show: none of them could be read\n");
    else
        std::fprintf(stderr,
                     "tavrin: no pictures to show: choose some with tavrcfg, or put BMP files "
                     "in %s\n", scanned_folder);
}

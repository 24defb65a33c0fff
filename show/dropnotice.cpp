#include "show/dropnotice.h"

#include "platform/kernel/errorstream.h"

#include <cerrno>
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

// Refusals of the file itself, before any byte is read: the name resolves to nothing, or to
// something that is not a plain file. Said after "cannot be opened: " as they stand.
const char* const open_refusals[] = {
    ", not a file", "not a regular file", "drive not mapped", "drive is not a letter",
    "control character in path", "starting folder does not exist",
    "a component before the last is not a folder",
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
    if (std::strstr(refusal, "cannot open") != nullptr
        || std::strstr(refusal, "cannot be opened") != nullptr)
        return open_failure(open_error);
    if (std::strstr(refusal, "no such file") != nullptr || std::strcmp(refusal, "no file name") == 0)
        return open_failure(ENOENT);
    for (const char* part : open_refusals) {
        if (std::strstr(refusal, part) != nullptr)
            return std::string("cannot be opened: ") + refusal;
    }
    if (std::strstr(refusal, "in time") != nullptr)
        return std::string("cannot be read: ") + refusal;
    for (const Wording& wording : wordings) {
        if (std::strstr(refusal, wording.refusal_part) != nullptr)
            return wording.words;
    }
    return std::string("a BMP file the show cannot read (") + refusal + ")";
}

void report_dropped(const char* name, const char* refusal, int open_error)
{
    // An empty name (a count larger than the stored names) names no file at all: saying what
    // the empty path happens to resolve to would mislead.
    const bool unnamed = name == nullptr || *name == '\0';
    write_error_line(std::string("tavrin: dropped \"") + (name ? name : "") + "\": "
                     + (unnamed ? std::string("no picture name") : drop_reason(refusal, open_error)));
}

void report_nothing_to_show(NothingToShow why, const char* scanned_folder)
{
    if (why == NothingToShow::none_readable)
        write_error_line("tavrin: no picture left to show: none of them could be read");
    else
        write_error_line(std::string("tavrin: no pictures to show: choose some with tavrcfg, or put "
                                     "BMP files in ") + scanned_folder);
}

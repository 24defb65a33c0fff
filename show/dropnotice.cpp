#include "show/dropnotice.h"

#include "platform/kernel/errorstream.h"

std::string drop_reason(const Refusal& refusal)
{
    using Kind = Refusal::Kind;
    switch (refusal.kind()) {
    case Kind::not_found: return "cannot be opened: no such file";
    // The name leads to nothing that can be opened, or the system said no, in its own words.
    case Kind::no_folder:
    case Kind::permission:
    case Kind::not_a_file:
    case Kind::bad_name:
    case Kind::no_space:
    case Kind::io: return "cannot be opened: " + refusal.reason();
    case Kind::stalled: return "cannot be read: " + refusal.reason();
    case Kind::unreadable: return "cannot be read";
    case Kind::not_bmp: return "not a BMP file";
    case Kind::colour_table: return "a colour table larger than the depth allows";
    case Kind::cut_short: return "cut short";
    case Kind::too_large:
    case Kind::no_memory: return "too large for memory";
    case Kind::not_icon:
    case Kind::unsupported:
    case Kind::syntax:
    case Kind::bad_argument:
    case Kind::unavailable: break;
    }
    return "a BMP file the show cannot read (" + refusal.reason() + ")";
}

void report_dropped(const char* name, const Refusal& refusal)
{
    // An empty name (a count larger than the stored names) names no file at all: saying what
    // the empty path happens to resolve to would mislead.
    const bool unnamed = name == nullptr || *name == '\0';
    write_error_line(std::string("tavrin: dropped \"") + (name ? name : "") + "\": "
                     + (unnamed ? std::string("no picture name") : drop_reason(refusal)));
}

void report_nothing_to_show(NothingToShow why, const char* scanned_folder)
{
    if (why == NothingToShow::none_readable)
        write_error_line("tavrin: no picture left to show: none of them could be read");
    else
        write_error_line(std::string("tavrin: no pictures to show: choose some with tavrcfg, or put "
                                     "BMP files in ") + scanned_folder);
}

/*
 * Turns the arguments and the variable's value into one SaverRequest. read_saver_request first
 * scans all the arguments, then picks the source by precedence; a window named by either source
 * goes through named_window and parse_window_id, so both accept the same spellings. A bad id from
 * the winning source is reported as invalid, without falling back to the next source.
 */
#include "platform/qt/winmain/saverrequest.h"

#include <cstring>

namespace {

bool is_one_of(const char* argument, const char* a, const char* b)
{
    return std::strcmp(argument, a) == 0 || std::strcmp(argument, b) == 0;
}

SaverRequest invalid(std::string problem)
{
    return SaverRequest{SaverRequest::Kind::invalid, 0, std::move(problem)};
}

SaverRequest named_window(const std::string& text, const std::string& source)
{
    const std::optional<std::uint32_t> id = parse_window_id(text);
    if (!id)
        return invalid("\"" + text + "\" (" + source + ") is not a window id: give the window's "
                       "number in hex (0x...) or decimal");
    return SaverRequest{SaverRequest::Kind::window, *id, {}};
}

}  // namespace

std::optional<std::uint32_t> parse_window_id(const std::string& text)
{
    // A bare "0x" is too short to count as hex, so it is read as decimal and refused at the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::size_t first = hex ? 2 : 0;
    const unsigned base = hex ? 16 : 10;
    // At most 8 hex or 10 decimal digits keeps the value far below the 64-bit limit, so the loop
    // cannot overflow.
    if (text.size() <= first || text.size() - first > (hex ? 8u : 10u))
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
    }
    // The length test lets 4294967296 through, as it has ten digits; this one refuses it.
    if (value == 0 || value > 0xFFFFFFFFu)  // 0 is X's "no window"
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

SaverRequest read_saver_request(int argc, char** argv, const char* variable)
{
    bool root = false;
    const char* explicit_id = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (is_one_of(argv[i], "-root", "--root")) {
            root = true;
        } else if (is_one_of(argv[i], "-window-id", "--window-id")) {
            if (i + 1 >= argc)
                return invalid(std::string(argv[i]) + " needs a window id after it");
            // The next argument is taken whatever it looks like: "-window-id -root" gives the id
            // "-root", which is then refused. A later -window-id replaces an earlier one.
            explicit_id = argv[++i];
        }
    }
    if (explicit_id != nullptr)
        return named_window(explicit_id, "-window-id");
    if (variable != nullptr)
        return named_window(variable, "XSCREENSAVER_WINDOW");
    if (root)
        return SaverRequest{SaverRequest::Kind::root, 0, {}};
    return {};
}

#include "platform/dos/wildcard.h"

#include "platform/dos/dosname.h"

namespace dos {
namespace {

bool same_character(char pattern, char name)
{
    return pattern == '?' || ascii_upper(pattern) == ascii_upper(name);
}

// Greedy match that remembers only the last `*`: a later `*` subsumes every earlier one,
// so this is exact and takes at most pattern length x name length steps.
bool glob_match(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (p < pattern.size() && same_character(pattern[p], name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool matches_wildcard(std::string_view pattern, std::string_view name)
{
    // "*.BMP", the search of every picture folder: only the end of the name to compare
    if (pattern.size() > 1 && pattern[0] == '*'
        && pattern.find_first_of("*?", 1) == std::string_view::npos) {
        const std::string_view tail = pattern.substr(1);
        return name.size() >= tail.size()
            && equal_ignoring_case(name.substr(name.size() - tail.size()), tail);
    }
    if (glob_match(pattern, name))
        return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*"
        && name.find('.') == std::string_view::npos)
        return glob_match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

}  // namespace dos

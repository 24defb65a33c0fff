/*
 * Finds marked elements by plain text search, without parsing the page: page_marks cuts out the
 * tag around each hit and tag_attribute takes the value from it. An attribute is found only when
 * its value is in double quotes directly after the equals sign.
 */
#include "support/pagemarks.h"

std::string tag_attribute(const std::string& tag, const std::string& name)
{
    const std::string key = name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size();
    // For data-key="F1" at the start of the text, `begin` is 10 and the closing quote is at 12,
    // which gives the two characters F1.
    return tag.substr(begin, tag.find('"', begin) - begin);
}

std::vector<PageMark> page_marks(const std::string& page, const std::string& name)
{
    std::vector<PageMark> found;
    for (std::size_t at = page.find(name + "=\""); at != std::string::npos;
         at = page.find(name + "=\"", at + 1)) {
        const std::size_t open = page.rfind('<', at);
        const std::size_t close = page.find('>', at);
        if (open == std::string::npos || close == std::string::npos)
            break;
        const std::string tag = page.substr(open, close - open + 1);
        // The text ends at the next tag of any kind, so an element holding a<i>b</i> gives just
        // "a".
        found.push_back({tag_attribute(tag, name), tag, page.substr(close + 1, page.find('<', close) - close - 1)});
    }
    return found;
}

/*
 * Copies text into a String, null included, and orders two Strings by their bytes, then by length.
 */
#include "containers/string_item.h"

#include <cstring>

String::String(const char* text) : m_text(text != nullptr ? text : "") {}

// The length decides, not a zero byte, so zeros inside the text are kept and compared.
String::String(const char* text, std::size_t length)
    : m_text(text != nullptr ? std::string(text, length) : std::string())
{
}

int String::compare(const String& other) const
{
    const std::size_t common = m_text.size() < other.m_text.size() ? m_text.size()
                                                                     : other.m_text.size();
    // memcmp compares as unsigned char, so bytes above 0x7F sort after ASCII.
    const int order = std::memcmp(m_text.data(), other.m_text.data(), common);
    if (order != 0)
        return order;
    if (m_text.size() == other.m_text.size())
        return 0;
    // "ab" against "abc" ties on the 2 common bytes, so the shorter goes first: -1.
    return m_text.size() < other.m_text.size() ? -1 : 1;
}

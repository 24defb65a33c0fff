// String: the text entry of the arrays, holding its own copy of the text.
// Provides: String (construction from text, conversion to const char*, byte-order comparison).
// Not provided: editing in place; a String keeps the text it was made with.
#pragma once

#include <cstddef>
#include <string>

class String {
public:
    String() = default;
    explicit String(const char* text);  // a null text makes an empty String
    String(const char* text, std::size_t length);

    operator const char*() const { return m_text.c_str(); }
    const char* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.size(); }

    // Unsigned byte comparison, like memcmp; a prefix sorts before the longer text.
    // Negative, zero or positive.
    int compare(const String& other) const;
    bool isEqual(const String& other) const { return compare(other) == 0; }

    friend bool operator==(const String& a, const String& b) { return a.compare(b) == 0; }
    friend bool operator<(const String& a, const String& b) { return a.compare(b) < 0; }
    friend bool operator==(const String& a, const char* b) { return a.compare(String(b)) == 0; }

private:
    std::string m_text;
};

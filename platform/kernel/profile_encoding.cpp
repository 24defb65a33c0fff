/*
 * Turns UTF-16 bytes into UTF-8 text in one pass: the mark picks the byte order, `unit` reads
 * 16-bit units in that order, surrogate pairs are joined, and append_utf8() encodes each code
 * point.
 */
#include "platform/kernel/profile_encoding.h"

#include <cstdint>

namespace profile {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Picks one to four bytes by the size of the code: U+00E9 becomes C3 A9. The caller replaces lone
// surrogates first, since UTF-8 has no form for them.
void append_utf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<std::string> decode_utf16(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    // Without the cast, a byte such as 0xFF could be negative as a plain char and never match the
    // mark.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const bool little = byte(0) == 0xFF && byte(1) == 0xFE;
    if (!little && !(byte(0) == 0xFE && byte(1) == 0xFF))
        return std::nullopt;
    const std::size_t units = (bytes.size() - 2) / 2;
    const auto unit = [&](std::size_t index) -> char32_t {
        const std::size_t at = 2 + 2 * index;
        return little ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
    };
    std::string text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t first = unit(i);
        if (is_high_surrogate(first) && i + 1 < units && is_low_surrogate(unit(i + 1))) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low half is then skipped;
            // after an unpaired high half, the next unit is read on its own.
            append_utf8(text, 0x10000 + ((first - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            append_utf8(text, is_high_surrogate(first) || is_low_surrogate(first) ? replacement : first);
        }
    }
    if (bytes.size() % 2 != 0)
        append_utf8(text, replacement);
    return text;
}

}  // namespace profile

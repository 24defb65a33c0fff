/*
 * Holds the text rules of profile files: how a line splits into name and value, how names compare,
 * and what may be written. parse_line() reads a line; the check functions refuse names and values
 * that would break the line or be read back as something else. They report through a Refusal and
 * change nothing.
 */
#include "platform/kernel/profile_syntax.h"

#include "platform/kernel/asciicase.h"

#include <cstdint>

namespace profile {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool has_line_break(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

Refusal unwritable(const char* reason) { return Refusal(Refusal::Kind::syntax, reason); }

}  // namespace

std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string fold_case(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = ascii_lower(c);
    return folded;
}

// Folds each character before mixing it in, so "Key" and "KEY" hash alike. Names that FoldedEqual
// calls equal must have equal hashes, or a map would miss them.
std::size_t FoldedHash::operator()(std::string_view text) const
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a offset basis
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(ascii_lower(c))) * 1099511628211ull;  // FNV prime
    return static_cast<std::size_t>(hash);
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const
{
    return equal_ignoring_case(a, b);
}

std::string_view unquote(std::string_view value)
{
    // The size check keeps a lone quote from serving as both ends. Only one pair goes: "'a'" in
    // double quotes becomes 'a' with its single quotes.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string quote_for_writing(std::string_view value)
{
    // Both helpers only ever shorten, so an equal size means an unchanged value. Quotes are added
    // just where reading would strip something: outer blanks or a matching pair of quotes. An
    // empty value is written bare.
    if (trim_blanks(value).size() == value.size() && unquote(value).size() == value.size())
        return std::string(value);
    std::string quoted = "\"";
    quoted.append(value).append("\"");
    return quoted;
}

LineParts parse_line(std::string_view line)
{
    LineParts parts;
    const std::string_view body = trim_blanks(line);
    if (body.empty() || body.front() == ';')
        return parts;
    if (body.front() == '[') {
        const std::string_view inside = body.substr(1);
        parts.kind = LineKind::section;
        // Without a ']' find() gives npos and the name runs to the end of the line; text after the
        // first ']' is ignored.
        parts.name = trim_blanks(inside.substr(0, inside.find(']')));
        return parts;
    }
    // Searches `line`, not the trimmed `body`, so that value_offset fits the line as stored. "  k
    // = v" gives name "k" and offset 6; "a=b=c" splits at the first '=' into "a" and "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return parts;
    parts.name = trim_blanks(line.substr(0, equals));
    if (parts.name.empty())
        return parts;  // "=value" names nothing a caller could ask for
    parts.kind = LineKind::key;
    std::size_t start = equals + 1;
    while (start < line.size() && is_blank(line[start]))
        ++start;
    parts.value_offset = start;
    parts.value = trim_blanks(line.substr(start));
    return parts;
}

Result<void> check_section_name(std::string_view name)
{
    if (has_line_break(name))
        return unwritable("section name holds a line break");
    // parse_line() ends the name at the first ']', so "a]b" would be read back as "a".
    if (name.find(']') != std::string_view::npos)
        return unwritable("section name holds ']'");
    return {};
}

Result<void> check_key_name(std::string_view key)
{
    if (key.empty())
        return unwritable("key is empty");
    if (has_line_break(key))
        return unwritable("key holds a line break");
    // The key would be cut at its own '=': "a=b" with value 1 reads back as key "a", value "b=1".
    if (key.find('=') != std::string_view::npos)
        return unwritable("key holds '='");
    if (key.front() == '[')
        return unwritable("key starts with '['");
    if (key.front() == ';')
        return unwritable("key starts with ';'");
    return {};
}

Result<void> check_value(std::string_view value)
{
    // The rest of the value would become a line of its own, possibly a section header.
    if (has_line_break(value))
        return unwritable("value holds a line break");
    return {};
}

int parse_int16(std::string_view text)
{
    constexpr long low = -32768;
    constexpr long high = 32767;
    text = trim_blanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        // "99999" still grows to 99999 and is clamped to 32767; further digits are skipped, so the
        // magnitude stays below 327690 and cannot overflow. The bound is high + 1 because -32768
        // is valid. Text without leading digits gives 0, and "12abc" gives 12.
        if (magnitude <= high + 1)  // past the range the clamp decides; stop growing
            magnitude = magnitude * 10 + (c - '0');
    }
    const long value = negative ? -magnitude : magnitude;
    return static_cast<int>(value < low ? low : (value > high ? high : value));
}

}  // namespace profile

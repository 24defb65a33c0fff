// The line syntax of profile files, shared by the parser and the writer.
// Provides: blank trimming, ASCII case folding, classification of one line, the checks that
//   a section name, key or value can be written without breaking the file, the integer read.
// Not provided: '#' comments.
#pragma once

#include "platform/refusal.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace profile {

// Blanks around names and values: space, tab, carriage return, vertical tab, form feed.
std::string_view trim_blanks(std::string_view text);

// ASCII letters to lower case; every other byte is kept, so any name folds safely.
std::string fold_case(std::string_view text);

// Hashing and equality that ignore ASCII case, so an index looks names up as given,
// without folding a copy first.
struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

enum class LineKind { other, section, key };

struct LineParts {
    LineKind kind = LineKind::other;
    std::string_view name;   // section name or key, trimmed
    std::string_view value;  // trimmed value of a key line
    std::size_t value_offset = 0;  // where the value's raw text starts in the line
};

// A value enclosed in one matching pair of double or single quotes, without them; any other
// value as it is. Only the outer pair goes: "'a'" reads as 'a'.
std::string_view unquote(std::string_view value);

// The value as it is written after "key=": in double quotes when reading would otherwise lose
// part of it (blanks at either end, or a pair of quotes around it), else as it is.
std::string quote_for_writing(std::string_view value);

// Classifies one line (without its line end): "[name]" opens a section (text after the first
// ']' is ignored, a missing ']' takes the rest of the line), ";" starts a comment, "key=value"
// is a key, anything else (a blank line, text without '=', an empty key) is other.
LineParts parse_line(std::string_view line);

// Why a name or value cannot be written (a syntax refusal), or done when it can. Names are
// taken trimmed.
Result<void> check_section_name(std::string_view name);
Result<void> check_key_name(std::string_view key);
Result<void> check_value(std::string_view value);

// Leading blanks, an optional sign, decimal digits up to the first other byte; no digits
// gives 0; the result is clamped to the 16-bit signed range, never wrapped.
int parse_int16(std::string_view text);

}  // namespace profile

// Names on the DOS side: what a path component may hold, and letter case without locale.
// Provides: max_dos_path, has_control_character, is_carriable_name, ascii_upper,
//   equal_ignoring_case.
// Not provided: 8.3 short names; the old invalid-character set (the host decides what a
//   name may hold, apart from separators and control characters).
#pragma once

#include <string_view>

namespace dos {

// Whole paths and names are held in buffers of 260: at most 259 characters.
constexpr std::size_t max_dos_path = 259;

// Whether `text` holds a control character (0x00-0x1F, 0x7F), which no DOS path carries.
bool has_control_character(std::string_view text);

// A name some DOS path can carry: not empty, at most 259 characters, no `\` or `/`
// (separators), no control character (0x00-0x1F, 0x7F).
bool is_carriable_name(std::string_view name);

constexpr char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Equal when only ASCII letters differ in case; other bytes must match exactly.
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace dos

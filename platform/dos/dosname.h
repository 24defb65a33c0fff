// Names on the DOS side: what a path component may hold, and letter case without locale.
// Provides: max_dos_path, has_control_character, is_carriable_name, ascii_upper,
//   equal_ignoring_case.
// Not provided: 8.3 short names; the old invalid-character set (the host decides what a
//   name may hold, apart from separators and control characters).
#pragma once

#include "platform/kernel/asciicase.h"

#include <string_view>

namespace dos {

// Whole paths and names are held in buffers of 260: at most 259 characters.
constexpr std::size_t max_dos_path = 259;

// Whether `text` holds a control character (0x00-0x1F, 0x7F), which no DOS path carries.
bool has_control_character(std::string_view text);

// A name some DOS path can carry: not empty, at most 259 characters, no `\` or `/`
// (separators), no control character (0x00-0x1F, 0x7F).
bool is_carriable_name(std::string_view name);

// Letter case as the kernel's settings files compare it.
using ::ascii_upper;
using ::equal_ignoring_case;

}  // namespace dos

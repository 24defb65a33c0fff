// Reading a settings value whole, however long it is, so nothing a program stores back is cut.
// Provides: settings::read_whole_string.
#pragma once

#include <string>

namespace settings {

// The value of `key` in `section` of the settings file, or `default_value` when missing.
std::string read_whole_string(const char* section, const char* key, const char* default_value);

}  // namespace settings

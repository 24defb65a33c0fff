// Profile files written as UTF-16 text, as Windows editors save "Unicode" files.
// Provides: decode_utf16.
// Not provided: writing UTF-16 (such a file is read, never written over).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace profile {

// The text as UTF-8 when `bytes` start with a UTF-16 byte-order mark (FF FE little-endian,
// FE FF big-endian), the mark left out; none otherwise. An unpaired surrogate and a last odd
// byte read as U+FFFD.
std::optional<std::string> decode_utf16(std::string_view bytes);

}  // namespace profile

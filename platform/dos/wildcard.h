// DOS wildcards: `*` for any run of characters, `?` for any one, letters in either case.
// Provides: matches_wildcard.
// Not provided: character classes or escapes (DOS had none); 8.3 field-wise matching.
#pragma once

#include <string_view>

namespace dos {

// Whether `pattern` matches the whole of `name`, ignoring ASCII letter case. A pattern that
// ends in ".*" also matches names without that dot, as DOS did: "*.*" matches every name,
// "FOREST.*" matches "FOREST".
bool matches_wildcard(std::string_view pattern, std::string_view name);

}  // namespace dos

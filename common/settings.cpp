/*
 * Builds "Pic" keys and picture names in buffers the caller supplies, the result telling whether
 * the whole text fitted.
 */
#include "common/settings.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace settings {

bool make_picture_key(int index, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return false;
    constexpr std::size_t prefix = sizeof picture_key_prefix - 1;
    char* const end = buffer + size - 1;  // room kept for the zero
    if (size > prefix) {
        std::memcpy(buffer, picture_key_prefix, prefix);
        // to_chars writes no zero and stops at `end`: with size 6, index 12 just fits, while size
        // 5 leaves room for one digit and fails.
        const std::to_chars_result digits = std::to_chars(buffer + prefix, end, index);
        if (digits.ec == std::errc()) {
            *digits.ptr = '\0';
            return true;
        }
    }
    buffer[0] = '\0';
    return false;
}

bool join_name(char (&out)[name_buffer_size], const char* directory, const char* name)
{
    // A drive root (C:\) already ends in its separator.
    const std::size_t size = std::strlen(directory);
    const char* separator = size > 0 && directory[size - 1] == '\\' ? "" : "\\";
    const int length = std::snprintf(out, sizeof out, "%s%s%s", directory, separator, name);
    // snprintf returns the length it wanted, without the zero: 259 fits, while 260 means `out`
    // holds a cut name.
    return length >= 0 && length < static_cast<int>(sizeof out);
}

}  // namespace settings

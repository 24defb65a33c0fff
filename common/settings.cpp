#include "common/settings.h"

#include <charconv>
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
        const std::to_chars_result digits = std::to_chars(buffer + prefix, end, index);
        if (digits.ec == std::errc()) {
            *digits.ptr = '\0';
            return true;
        }
    }
    buffer[0] = '\0';
    return false;
}

}  // namespace settings

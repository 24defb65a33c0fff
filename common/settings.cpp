#include "common/settings.h"

#include <cstdio>
#include <cstring>

namespace settings {

bool make_picture_key(int index, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return false;
    const int written = std::snprintf(buffer, size, "%s%d", picture_key_prefix, index);
    if (written < 0 || static_cast<std::size_t>(written) >= size) {
        buffer[0] = '\0';
        return false;
    }
    return true;
}

}  // namespace settings

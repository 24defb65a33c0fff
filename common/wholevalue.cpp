#include "common/wholevalue.h"

#include "common/settings.h"
#include "platform/kernel/profile.h"

#include <vector>

namespace settings {

std::string read_whole_string(const char* section, const char* key, const char* default_value)
{
    // Most values fit the first buffer; a value that fills it may have been cut, so read
    // again with room to spare until it comes back shorter than the buffer allows.
    constexpr int limit = 1 << 24;
    std::vector<char> buffer(1024);
    for (;;) {
        const int size = static_cast<int>(buffer.size());
        const int copied = GetPrivateProfileString(section, key, default_value, buffer.data(),
                                                   size, file_name);
        if (copied < size - 1 || size >= limit)
            return std::string(buffer.data(), static_cast<std::size_t>(copied));
        buffer.resize(buffer.size() * 4);
    }
}

}  // namespace settings

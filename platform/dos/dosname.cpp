/*
 * Byte-wise checks on names, with no look at the file system.
 */
#include "platform/dos/dosname.h"

namespace dos {

bool has_control_character(std::string_view text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return true;
    }
    return false;
}

bool is_carriable_name(std::string_view name)
{
    return !name.empty() && name.size() <= max_dos_path
        && name.find_first_of("\\/") == std::string_view::npos && !has_control_character(name);
}

}  // namespace dos

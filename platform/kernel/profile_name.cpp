#include "platform/kernel/profile_name.h"

#include "platform/kernel/windir.h"

#include <string_view>

namespace profile {

namespace {

const char* check_bare_name(std::string_view name)
{
    if (name.empty())
        return "empty file name";
    if (name == "." || name == "..")
        return "file name names a folder";
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':')
            return "file name has a drive or folder part";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "file name holds a control character";
    }
    return nullptr;
}

}  // namespace

ResolvedName resolve_profile_name(const char* name)
{
    ResolvedName resolved;
    if (name == nullptr) {
        resolved.refusal = "no file name";
        return resolved;
    }
    if ((resolved.refusal = check_bare_name(name)) != nullptr)
        return resolved;
    const std::string folder = windows_directory();
    if (folder.empty()) {
        resolved.refusal = "no Windows directory (neither XDG_CONFIG_HOME nor HOME is usable)";
        return resolved;
    }
    resolved.path = folder + "/" + name;
    return resolved;
}

}  // namespace profile

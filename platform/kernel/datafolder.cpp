/*
 * Finds the folder from the executable's path: /opt/x/bin/app leads to /opt/x/share/tavrin.
 */
#include "platform/kernel/datafolder.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string locate_data_folder()
{
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0)
        return {};
    std::string path(exe, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    path.resize(slash);
    path += "/../share/tavrin";
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return path;  // not there (yet): keep the literal form, lookups below it simply fail
    return resolved;
}

}  // namespace

const std::string& data_folder()
{
    // Worked out on the first call only; an empty result is kept too.
    static const std::string folder = locate_data_folder();
    return folder;
}

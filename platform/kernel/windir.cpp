#include "platform/kernel/windir.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::string absolute_env(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/')
        return {};  // the XDG rules ignore relative values
    return value;
}

bool make_folder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

}  // namespace

std::string windows_directory()
{
    std::string base = absolute_env("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = absolute_env("HOME");
        if (home.empty())
            return {};
        base = home + "/.config";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/tavrin";
}

bool ensure_windows_directory()
{
    const std::string folder = windows_directory();
    if (folder.empty()) {
        errno = ENOENT;  // no home to make it in
        return false;
    }
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (!make_folder(folder.substr(0, slash)))
            return false;
    }
    return make_folder(folder);
}

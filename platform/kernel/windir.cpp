#include "platform/kernel/windir.h"

#include "platform/kernel/errno_words.h"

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

// Why the settings folder could not be made. A file in its way, or no home to put it in,
// says no more than that.
Refusal folder_refusal(int error)
{
    constexpr const char* plain = "its folder cannot be created";
    if (error == ENOENT || error == ENOTDIR || error == EEXIST)
        return Refusal(Refusal::Kind::no_folder, plain);
    return plain_refusal(error, plain);
}

Result<void> make_folder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return folder_refusal(errno);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return folder_refusal(errno);
    if (!S_ISDIR(info.st_mode))
        return folder_refusal(EEXIST);
    return {};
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

Result<void> ensure_windows_directory()
{
    const std::string folder = windows_directory();
    if (folder.empty())
        return folder_refusal(ENOENT);  // no home to make it in
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        if (Result<void> made = make_folder(folder.substr(0, slash)); !made.ok())
            return made;
    }
    return make_folder(folder);
}

#include "platform/user/helpfile.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr std::size_t max_name_length = 259;  // the longest name a 260-byte buffer holds

bool is_bare_name(const std::string& name)
{
    if (name.empty() || name.size() > max_name_length || name[0] == '.')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    });
}

bool is_regular_file(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Entry names of `folder` that equal `name` ignoring ASCII case, in byte order.
std::vector<std::string> case_variants(const std::string& folder, const std::string& name)
{
    std::vector<std::string> found;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return found;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0)
            found.emplace_back(entry->d_name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::string help_page_name(const char* name)
{
    if (name == nullptr)
        return {};
    const std::string text(name, strnlen(name, max_name_length + 1));
    if (!is_bare_name(text))
        return {};
    const std::size_t dot = text.rfind('.');
    return (dot == std::string::npos ? text : text.substr(0, dot)) + ".html";
}

HelpFileLookup find_help_file(const char* name, const std::string& folder)
{
    const std::string page = help_page_name(name);
    if (page.empty())
        return {false, {}, "not a bare help file name"};
    if (folder.empty())
        return {false, {}, "no data folder"};
    if (is_regular_file(folder + "/" + page))
        return {true, folder + "/" + page, {}};
    for (const std::string& variant : case_variants(folder, page)) {
        if (is_regular_file(folder + "/" + variant))
            return {true, folder + "/" + variant, {}};
    }
    return {false, {}, "no help page " + page + " in " + folder};
}

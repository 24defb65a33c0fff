/*
 * Turns the help file name a program gives into the path of an HTML page in two steps:
 * help_page_name checks and rewrites the name, then find_help_file looks for it in the folder. An
 * empty page name is the sign of a refused name.
 */
#include "platform/user/helpfile.h"

#include "platform/dos/dosname.h"
#include "platform/dos/hostdir.h"

#include <cstring>

namespace {

// A file name that names nothing outside the folder: no drive colon, not hidden (which also
// refuses "." and "..").
bool is_bare_name(const std::string& name)
{
    return dos::is_carriable_name(name) && name[0] != '.' && name.find(':') == std::string::npos;
}

bool is_regular_file(const std::string& path)
{
    return dos::inspect_entry(path).kind == dos::EntryKind::file;
}

}  // namespace

std::string help_page_name(const char* name)
{
    if (name == nullptr)
        return {};
    // One character past the limit is kept, so that an overlong name stays overlong for the check
    // below and is not cut to fit.
    const std::string text(name, strnlen(name, dos::max_dos_path + 1));
    if (!is_bare_name(text))
        return {};
    // Only the last extension is replaced: "a.b.hlp" gives "a.b.html".
    const std::size_t dot = text.rfind('.');
    return (dot == std::string::npos ? text : text.substr(0, dot)) + ".html";
}

Result<std::string> find_help_file(const char* name, const std::string& folder)
{
    const std::string page = help_page_name(name);
    if (page.empty())
        return Refusal(Refusal::Kind::bad_name, "not a bare help file name");
    if (folder.empty())
        return Refusal(Refusal::Kind::unavailable, "no data folder");
    if (is_regular_file(folder + "/" + page))
        return folder + "/" + page;
    // An entry that matches but is not a regular file is passed over, and the search goes on.
    for (const std::string& variant : dos::list_folder(folder)) {
        if (dos::equal_ignoring_case(variant, page) && is_regular_file(folder + "/" + variant))
            return folder + "/" + variant;
    }
    return Refusal(Refusal::Kind::not_found, "no help page " + page + " in " + folder);
}

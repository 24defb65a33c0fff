/*
 * Turns a bare file name into a path in the Windows directory and remembers the last answer,
 * refusals included. resolve() checks the name before it asks for the folder, so a bad name is
 * reported as such even when there is no folder.
 */
#include "platform/kernel/profile_name.h"

#include "platform/kernel/windir.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace profile {

namespace {

Refusal bad_name(const char* reason) { return Refusal(Refusal::Kind::bad_name, reason); }

Result<void> check_bare_name(std::string_view name)
{
    if (name.empty())
        return bad_name("empty file name");
    if (name == "." || name == "..")
        return bad_name("file name names a folder");
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':')
            return bad_name("file name has a drive or folder part");
        // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so
        // as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return bad_name("file name holds a control character");
    }
    return {};
}

Result<std::string> resolve(const char* name)
{
    if (name == nullptr)
        return bad_name("no file name");
    if (Result<void> bare = check_bare_name(name); !bare.ok())
        return bare.refusal();
    const std::string folder = windows_directory();
    // With an empty folder the result would be "/" plus the name, a path in the root folder.
    if (folder.empty())
        return Refusal(Refusal::Kind::unavailable,
                       "there is no settings folder: neither XDG_CONFIG_HOME nor HOME is set to a full path");
    return folder + "/" + name;
}

// The inputs of a resolution: the name and the variables the Windows directory is made from.
struct Inputs {
    std::string name;
    std::optional<std::string> config_home;
    std::optional<std::string> home;

    static std::optional<std::string> variable(const char* which)
    {
        const char* value = std::getenv(which);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static Inputs of(const char* name)
    {
        return Inputs{name, variable("XDG_CONFIG_HOME"), variable("HOME")};
    }
    // An unset variable matches only an unset one; one set to an empty string is a different
    // input.
    static bool same(const std::optional<std::string>& kept, const char* value)
    {
        return kept ? value != nullptr && *kept == value : value == nullptr;
    }
    bool same_as(const char* other_name) const
    {
        return name == other_name && same(config_home, std::getenv("XDG_CONFIG_HOME"))
            && same(home, std::getenv("HOME"));
    }
};

}  // namespace

// Every call of the settings reader names the same file: the last answer is kept, and given
// again while the name and the environment it came from are unchanged.
const Result<std::string>& resolve_profile_name(const char* name)
{
    static Inputs last_inputs;
    static Result<std::string> last = std::string();
    static bool known = false;
    // same_as() compares against the live environment without copying it, so a repeated name costs
    // two getenv() calls and some string comparisons.
    if (name != nullptr && known && last_inputs.same_as(name))
        return last;
    last = resolve(name);
    // A null name cannot be kept in Inputs, so its refusal is not remembered and the next call
    // resolves afresh.
    known = name != nullptr;
    if (known)
        last_inputs = Inputs::of(name);
    return last;
}

}  // namespace profile

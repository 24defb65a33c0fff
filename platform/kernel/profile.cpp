#include "platform/kernel/profile.h"

#include "platform/kernel/errno_words.h"
#include "platform/kernel/profile_cache.h"
#include "platform/kernel/profile_name.h"
#include "platform/kernel/profile_syntax.h"
#include "platform/kernel/windir.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

using profile::profile_cache;
using profile::trim_blanks;

namespace {

const char* g_refusal = nullptr;

BOOL refuse(const char* reason)
{
    g_refusal = reason;
    return FALSE;
}

// Why the settings folder could not be made, as the user is told it. A file in its way, or
// no home to put it in, says no more than that.
const char* folder_refusal(int error)
{
    constexpr const char* plain = "its folder cannot be created";
    return error == ENOENT || error == ENOTDIR || error == EEXIST ? plain : plain_words(error, plain);
}

// The value the file holds for the key, or none when file, section or key is missing.
std::optional<std::string_view> find_value(LPCSTR section, LPCSTR key, LPCSTR file)
{
    g_refusal = nullptr;
    if (section == nullptr || key == nullptr)
        return std::nullopt;  // enumeration is not provided: read as missing
    const profile::ResolvedName& name = profile::resolve_profile_name(file);
    if (name.refusal != nullptr) {
        refuse(name.refusal);
        return std::nullopt;
    }
    const profile::ProfileDocument* document = profile_cache().read(name.path);
    if (document == nullptr) {
        refuse(profile_cache().last_failure());
        return std::nullopt;
    }
    const auto value = document->find(trim_blanks(section), trim_blanks(key));
    if (!value)
        return std::nullopt;
    return profile::unquote(*value);
}

// Checks every name and value of a write before anything is touched.
const char* check_write(std::string_view section, LPCSTR key, LPCSTR value)
{
    if (const char* reason = profile::check_section_name(section))
        return reason;
    if (key == nullptr)
        return nullptr;
    if (const char* reason = profile::check_key_name(trim_blanks(key)))
        return reason;
    return value == nullptr ? nullptr : profile::check_value(value);
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                            int size, LPCSTR file)
{
    const std::optional<std::string_view> value = find_value(section, key, file);
    if (buffer == nullptr || size <= 0)
        return refuse("no room for the value");
    const char* text = value ? value->data() : (default_value ? default_value : "");
    const std::size_t length = value ? value->size() : std::strlen(text);
    const std::size_t copied = length < static_cast<std::size_t>(size - 1)
        ? length : static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int default_value, LPCSTR file)
{
    const std::optional<std::string_view> value = find_value(section, key, file);
    return value ? profile::parse_int16(*value) : default_value;
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    g_refusal = nullptr;
    if (section == nullptr && key == nullptr && value == nullptr)
        return flush_profile_files() ? TRUE : FALSE;
    if (section == nullptr)
        return refuse("no section");
    const std::string_view section_name = trim_blanks(section);
    if (const char* reason = check_write(section_name, key, value))
        return refuse(reason);
    const profile::ResolvedName& name = profile::resolve_profile_name(file);
    if (name.refusal != nullptr)
        return refuse(name.refusal);
    profile::ProfileDocument* document = profile_cache().edit(name.path);
    if (document == nullptr)
        return refuse(profile_cache().last_failure());
    const bool changed = key == nullptr ? document->remove_section(section_name)
        : value == nullptr             ? document->remove_key(section_name, trim_blanks(key))
                                       : document->set(section_name, trim_blanks(key),
                                                       profile::quote_for_writing(value));
    if (!changed)
        return TRUE;
    // The first change of a series makes the folder; later ones find it made.
    if (!profile_cache().pending(name.path) && !ensure_windows_directory()) {
        const int error = errno;
        profile_cache().discard(name.path);  // the change can never reach the disk
        return refuse(folder_refusal(error));
    }
    profile_cache().changed(name.path);
    return TRUE;
}

bool flush_profile_files()
{
    g_refusal = nullptr;
    if (profile_cache().flush())
        return true;
    refuse(profile_cache().last_failure());
    return false;
}

ProfileCallSeries::ProfileCallSeries()
{
    profile_cache().open_series();
}

ProfileCallSeries::~ProfileCallSeries()
{
    if (!profile_cache().close_series())
        g_refusal = profile_cache().last_failure();
}

const char* profile_last_refusal()
{
    return g_refusal;
}

std::string profile_file_location(LPCSTR file)
{
    const profile::ResolvedName& name = profile::resolve_profile_name(file);
    if (name.refusal == nullptr)
        return name.path;
    return file != nullptr ? file : "";
}

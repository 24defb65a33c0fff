/*
 * Serves reads and writes of INI values on top of a shared cache of parsed files. A read resolves
 * the file name, has the cache load or recheck the document, then trims the names and unquotes the
 * value found. A write checks its names and value, edits the cached document in place and marks it
 * pending; a flush later puts it on disk. Failures end up in one process-wide refusal, which
 * reads, writes and flushes clear on entry, so it must be queried before the next of them.
 */
#include "platform/kernel/profile.h"

#include "platform/kernel/profile_cache.h"
#include "platform/kernel/profile_name.h"
#include "platform/kernel/profile_syntax.h"
#include "platform/kernel/windir.h"

#include <cstring>
#include <optional>
#include <string_view>

using profile::profile_cache;
using profile::trim_blanks;

namespace {

std::optional<Refusal> g_refusal;

// Returning FALSE lets a caller record and fail in one statement; for GetPrivateProfileString it
// also means 0 characters copied.
BOOL refuse(const Refusal& refusal)
{
    g_refusal = refusal;
    return FALSE;
}

BOOL refuse_argument(const char* reason)
{
    return refuse(Refusal(Refusal::Kind::bad_argument, reason));
}

// The value the file holds for the key, or none when file, section or key is missing.
std::optional<std::string_view> find_value(LPCSTR section, LPCSTR key, LPCSTR file)
{
    g_refusal.reset();
    // The refusal is already cleared, so a null name gives the default without counting as a
    // failure.
    if (section == nullptr || key == nullptr)
        return std::nullopt;  // enumeration is not provided: read as missing
    const Result<std::string>& path = profile::resolve_profile_name(file);
    if (!path.ok()) {
        refuse(path.refusal());
        return std::nullopt;
    }
    const Result<const profile::ProfileDocument*> document = profile_cache().read(path.value());
    if (!document.ok()) {
        refuse(document.refusal());
        return std::nullopt;
    }
    const auto value = document.value()->find(trim_blanks(section), trim_blanks(key));
    if (!value)
        return std::nullopt;
    // The view owns no text, so callers copy or parse it at once, before another call can reload
    // the document.
    return profile::unquote(*value);
}

// Checks every name and value of a write before anything is touched.
Result<void> check_write(std::string_view section, LPCSTR key, LPCSTR value)
{
    if (Result<void> checked = profile::check_section_name(section); !checked.ok())
        return checked;
    if (key == nullptr)
        return {};
    if (Result<void> checked = profile::check_key_name(trim_blanks(key)); !checked.ok())
        return checked;
    return value == nullptr ? Result<void>() : profile::check_value(value);
}

}  // namespace

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
                            int size, LPCSTR file)
{
    const std::optional<std::string_view> value = find_value(section, key, file);
    // Checked only after find_value, which clears the refusal and would otherwise wipe this one.
    if (buffer == nullptr || size <= 0)
        return refuse_argument("no room for the value");
    const char* text = value ? value->data() : (default_value ? default_value : "");
    const std::size_t length = value ? value->size() : std::strlen(text);
    // One place is kept for the ending zero: with size 4, HELLO is cut to HEL and 3 is returned;
    // with size 1 the result is empty.
    const std::size_t copied = length < static_cast<std::size_t>(size - 1)
        ? length : static_cast<std::size_t>(size - 1);
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

int GetPrivateProfileInt(LPCSTR section, LPCSTR key, int default_value, LPCSTR file)
{
    const std::optional<std::string_view> value = find_value(section, key, file);
    // A refused file gives the default too; only the recorded refusal tells it from a missing key.
    return value ? profile::parse_int16(*value) : default_value;
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    g_refusal.reset();
    // The file name plays no part here: pending changes of all files are flushed.
    if (section == nullptr && key == nullptr && value == nullptr)
        return flush_profile_files() ? TRUE : FALSE;
    if (section == nullptr)
        return refuse_argument("no section");
    const std::string_view section_name = trim_blanks(section);
    if (Result<void> checked = check_write(section_name, key, value); !checked.ok())
        return refuse(checked.refusal());
    const Result<std::string>& resolved = profile::resolve_profile_name(file);
    if (!resolved.ok())
        return refuse(resolved.refusal());
    const std::string path = resolved.value();
    const Result<profile::ProfileDocument*> edited = profile_cache().edit(path);
    if (!edited.ok())
        return refuse(edited.refusal());
    profile::ProfileDocument* document = edited.value();
    // The null key is tested first, so it removes the section even when a value is given.
    const bool changed = key == nullptr ? document->remove_section(section_name)
        : value == nullptr             ? document->remove_key(section_name, trim_blanks(key))
                                       : document->set(section_name, trim_blanks(key),
                                                       profile::quote_for_writing(value));
    // Nothing differs, so the file is not marked pending and the next flush does not rewrite it.
    if (!changed)
        return TRUE;
    // The first change since the last flush makes the folder; later ones find it made.
    if (!profile_cache().pending(path)) {
        if (const Result<void> folder = ensure_windows_directory(); !folder.ok()) {
            // The document is already edited in memory; left in the cache, later reads would
            // return a value that was never saved.
            profile_cache().discard(path);  // the change can never reach the disk
            return refuse(folder.refusal());
        }
    }
    // Set only after the pending test above, which would otherwise skip making the folder.
    profile_cache().changed(path);
    return TRUE;
}

bool flush_profile_files()
{
    g_refusal.reset();
    const Result<void> flushed = profile_cache().flush();
    if (flushed.ok())
        return true;
    // When several files fail, the cache reports only the last one's refusal.
    refuse(flushed.refusal());
    return false;
}

const char* profile_last_refusal()
{
    return g_refusal ? g_refusal->reason().c_str() : nullptr;
}

const Refusal* profile_refusal()
{
    return g_refusal ? &*g_refusal : nullptr;
}

std::string profile_file_location(LPCSTR file)
{
    // Leaves the recorded refusal alone, so a caller can ask for the location and the reason in
    // either order.
    const Result<std::string>& path = profile::resolve_profile_name(file);
    if (path.ok())
        return path.value();
    return file != nullptr ? file : "";
}

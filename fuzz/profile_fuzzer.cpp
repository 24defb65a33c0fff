// Any bytes as a profile file: parsing keeps them as they are (UTF-16 text is decoded, and
// never written back), every visible key is found,
// and after edits the written text parses back to the same answers.
#include "platform/kernel/profile_document.h"
#include "platform/kernel/profile_syntax.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace profile;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool writable(const ProfileDocument::Entry& e)
{
    return check_section_name(e.section).ok() && check_key_name(e.key).ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ProfileDocument document = ProfileDocument::parse(bytes);
    check(document.utf16() || document.serialize() == bytes);
    const auto entries = document.visible_entries();
    for (const auto& entry : entries) {
        const std::optional<std::string_view> value = document.find(entry.section, entry.key);
        check(value && *value == entry.value);
        parse_int16(*value);
    }
    const std::string value = bytes.substr(0, bytes.find_first_of("\r\n")).substr(0, 64);
    if (!entries.empty() && writable(entries[size % entries.size()])) {
        const auto& target = entries[size % entries.size()];
        document.set(target.section, target.key, value);
        check(document.find(target.section, target.key) == trim_blanks(value));
    }
    document.set("CurrentPictures", "Pic0", value);
    if (entries.size() > 1 && writable(entries[1])) {
        document.remove_key(entries[1].section, entries[1].key);
        check(!document.find(entries[1].section, entries[1].key));
    }
    if (!entries.empty()) {
        document.remove_section(entries.back().section);
        check(!document.find(entries.back().section, entries.back().key));
    }
    document.set("Added", "key", "v");
    check(ProfileDocument::parse(document.serialize()).visible_entries()
          == document.visible_entries());
    return 0;
}

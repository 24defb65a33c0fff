/*
 * Keeps pointers to registered entries in one list and searches it from the front, so of two
 * entries that match, the one registered first is found.
 */
#include "platform/kernel/resource.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

std::vector<const ResourceEntry*>& registry()
{
    // Built on first use, so a table registered before main finds it ready whatever the
    // initialization order.
    static std::vector<const ResourceEntry*> entries;
    return entries;
}

// "#123" is the text form of a numbered resource.
bool parse_number(LPCSTR name, unsigned* id)
{
    if (name[0] != '#' || name[1] == '\0')
        return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(name + 1, &end, 10);
    // Trailing text or a number above 65535 makes it an ordinary name: "#12a" is compared with the
    // entries' names.
    if (*end != '\0' || value > 0xFFFF)
        return false;
    *id = static_cast<unsigned>(value);
    return true;
}

bool matches(const ResourceEntry& entry, LPCSTR name)
{
    // Tested first, because a MAKEINTRESOURCE number is no address to read text from.
    if (IS_INTRESOURCE(name))
        return entry.name == nullptr && entry.id == reinterpret_cast<std::uintptr_t>(name);
    unsigned id = 0;
    if (parse_number(name, &id))
        return entry.name == nullptr && entry.id == id;
    return entry.name != nullptr && strcasecmp(entry.name, name) == 0;
}

}  // namespace

void register_resources(const ResourceEntry* entries, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        registry().push_back(&entries[i]);
}

const ResourceEntry* find_resource(HINSTANCE, LPCSTR name, ResourceType type)
{
    if (name == nullptr)
        return nullptr;
    for (const ResourceEntry* entry : registry()) {
        if (entry->type == type && matches(*entry, name))
            return entry;
    }
    return nullptr;
}

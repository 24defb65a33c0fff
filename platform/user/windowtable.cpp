#include "platform/user/windowtable.h"

#include <cstdint>
#include <unordered_map>

namespace winuser {
namespace {

constexpr std::uintptr_t first_handle = 1;
constexpr std::uintptr_t last_handle = 0xFFFF;

struct Table {
    std::unordered_map<std::uintptr_t, std::unique_ptr<WindowRecord>> windows;
    std::uintptr_t next = first_handle;
    std::uint64_t serial = 0;
    std::unordered_map<std::uintptr_t, std::uint64_t> created;  // handle -> creation serial
};

Table& table()
{
    static Table instance;
    return instance;
}

std::uintptr_t key(HWND hwnd) { return reinterpret_cast<std::uintptr_t>(hwnd); }

}  // namespace

WindowRecord* find_window(HWND hwnd)
{
    auto& windows = table().windows;
    auto it = windows.find(key(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

HWND add_window(std::unique_ptr<WindowRecord> record)
{
    Table& t = table();
    for (std::uintptr_t tries = 0; tries < last_handle; ++tries) {
        const std::uintptr_t candidate = t.next;
        t.next = t.next == last_handle ? first_handle : t.next + 1;
        if (t.windows.count(candidate))
            continue;
        HWND hwnd = reinterpret_cast<HWND>(candidate);
        record->handle = hwnd;
        t.windows.emplace(candidate, std::move(record));
        t.created[candidate] = ++t.serial;
        return hwnd;
    }
    return nullptr;
}

void remove_window(HWND hwnd)
{
    table().windows.erase(key(hwnd));
    table().created.erase(key(hwnd));
}

std::vector<HWND> windows_in_creation_order()
{
    std::multimap<std::uint64_t, HWND> ordered;
    for (const auto& [handle, serial] : table().created)
        ordered.emplace(serial, reinterpret_cast<HWND>(handle));
    std::vector<HWND> result;
    result.reserve(ordered.size());
    for (const auto& entry : ordered)
        result.push_back(entry.second);
    return result;
}

int client_width(const WindowRecord& window) { return window.rect.right - window.rect.left; }
int client_height(const WindowRecord& window) { return window.rect.bottom - window.rect.top; }

}  // namespace winuser

#include "platform/user/windowtable.h"

#include "platform/handletable.h"

#include <cstdint>
#include <unordered_map>

namespace winuser {
namespace {

// Sixteen bits, as the old system's: a notification carries a control's handle in the low
// word of its lParam. Twelve bits of slot, four of generation, and a freed slot waits until
// every other has been used.
constexpr HandleLayout window_handles{0, 0, 12, 4, true};

struct Table {
    HandleTable<WindowRecord> windows{window_handles};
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

WindowRecord* find_window(HWND hwnd) { return table().windows.find(key(hwnd)); }

HWND add_window(std::unique_ptr<WindowRecord> record)
{
    Table& t = table();
    WindowRecord* window = record.get();
    const std::uintptr_t handle = t.windows.add(std::move(record));
    if (handle == 0)
        return nullptr;
    window->handle = reinterpret_cast<HWND>(handle);
    t.created[handle] = ++t.serial;
    return window->handle;
}

void remove_window(HWND hwnd)
{
    table().windows.remove(key(hwnd));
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

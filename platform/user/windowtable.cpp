#include "platform/user/windowtable.h"

#include "platform/handletable.h"
#include "platform/user/windowinspect.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace winuser {
namespace {

// Sixteen bits, as the old system's: a notification carries a control's handle in the low
// word of its lParam. Twelve bits of slot, four of generation, and a freed slot waits until
// every other has been used.
constexpr HandleLayout window_handles{0, 0, 12, 4, true};

struct Table {
    HandleTable<WindowRecord> windows{window_handles};
    std::uint64_t serial = 0;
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
    window->serial = t.serial + 1;
    const std::uintptr_t handle = t.windows.add(std::move(record));
    if (handle == 0)
        return nullptr;
    ++t.serial;
    window->handle = reinterpret_cast<HWND>(handle);
    return window->handle;
}

void remove_window(HWND hwnd)
{
    // Taken out first, then freed: what the record's parts do as they go sees it gone.
    std::unique_ptr<WindowRecord> gone = table().windows.remove(key(hwnd));
    gone.reset();
}

std::vector<HWND> windows_in_creation_order()
{
    std::vector<std::pair<std::uint64_t, HWND>> ordered;
    table().windows.for_each([&](const WindowRecord& window) {
        ordered.emplace_back(window.serial, window.handle);
    });
    std::sort(ordered.begin(), ordered.end());
    std::vector<HWND> result;
    result.reserve(ordered.size());
    for (const auto& entry : ordered)
        result.push_back(entry.second);
    return result;
}

std::size_t live_windows() { return table().windows.live(); }

int client_width(const WindowRecord& window) { return window.rect.right - window.rect.left; }
int client_height(const WindowRecord& window) { return window.rect.bottom - window.rect.top; }

}  // namespace winuser

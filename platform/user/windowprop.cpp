/*
 * Keeps a map from names to handles in each window's record. Names match exactly, letter case
 * included, and integer names are refused because they cannot be read as strings.
 */
#include "platform/user/window.h"
#include "platform/user/windowtable.h"

using namespace winuser;

namespace {

bool usable(LPCSTR name) { return name != nullptr && !IS_INTRESOURCE(name); }

}  // namespace

BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || !usable(name))
        return FALSE;
    // Setting a name again replaces its handle; the old one is dropped, not closed.
    window->properties[name] = data;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR name)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr || !usable(name))
        return nullptr;
    auto it = window->properties.find(name);
    // A property stored as null looks the same as a missing one.
    return it == window->properties.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || !usable(name))
        return nullptr;
    auto it = window->properties.find(name);
    if (it == window->properties.end())
        return nullptr;
    HANDLE data = it->second;
    window->properties.erase(it);
    return data;
}

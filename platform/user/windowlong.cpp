/*
 * Reads and writes the numbered values of a window, and switches its enabled state. The sign of
 * the index picks the store: zero and up is a byte offset into the window's extra bytes, below
 * zero a field of its record. The setters return the value held before, but 0 also stands for a
 * dead handle or a refused index, so a 0 alone does not tell failure from a stored zero.
 */
#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/window.h"
#include "platform/user/windowtable.h"

#include <cstring>

using namespace winuser;

namespace {

// Extra window bytes hold LONG values at any byte offset that leaves room for one.
bool extra_fits(const WindowRecord& window, int index, std::size_t width)
{
    // The sign is tested first, since a negative index would turn into a huge size_t. With 8 extra
    // bytes and an 8-byte value, index 0 fits (0 + 8 <= 8) and index 1 does not (9 > 8).
    return index >= 0 && static_cast<std::size_t>(index) + width <= window.extra.size();
}

template <typename Value>
Value read_extra(const WindowRecord& window, int index)
{
    // Copied bytewise because the offset need not be aligned for Value. The caller must have
    // checked extra_fits.
    Value value{};
    std::memcpy(&value, window.extra.data() + index, sizeof value);
    return value;
}

template <typename Value>
Value write_extra(WindowRecord& window, int index, Value value)
{
    const Value previous = read_extra<Value>(window, index);
    std::memcpy(window.extra.data() + index, &value, sizeof value);
    return previous;
}

LONG_PTR read_field(const WindowRecord& window, int index)
{
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(window.proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(window.instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(window.parent);
    case GWL_ID: return window.id;
    // Visibility lives in its own flag, so its bit is added here and stripped again in
    // write_field: setting the style neither shows nor hides a window.
    case GWL_STYLE: return static_cast<LONG>(window.style | (window.visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return static_cast<LONG>(window.ex_style);
    case GWL_USERDATA: return window.user_data;
    default: return 0;
    }
}

LONG_PTR write_field(WindowRecord& window, int index, LONG_PTR value)
{
    const LONG_PTR previous = read_field(window, index);
    switch (index) {
    case GWL_WNDPROC:
        // A null procedure is ignored, yet the current one is still returned.
        if (value != 0)
            window.proc = reinterpret_cast<WNDPROC>(value);
        break;
    // Ids keep 16 bits: 0x12345 is stored as 0x2345.
    case GWL_ID: window.id = static_cast<int>(value & 0xFFFF); break;
    case GWL_STYLE: window.style = static_cast<DWORD>(value) & ~WS_VISIBLE; break;
    case GWL_EXSTYLE: window.ex_style = static_cast<DWORD>(value); break;
    case GWL_USERDATA: window.user_data = value; break;
    default: return 0;  // GWL_HINSTANCE, GWL_HWNDPARENT: fixed for the window's life
    }
    return previous;
}

}  // namespace

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return 0;
    if (index >= 0)
        return extra_fits(*window, index, sizeof(LONG_PTR)) ? read_extra<LONG_PTR>(*window, index) : 0;
    return read_field(*window, index);
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return 0;
    if (index >= 0) {
        if (!extra_fits(*window, index, sizeof(LONG_PTR)))
            return 0;
        return write_extra<LONG_PTR>(*window, index, value);
    }
    return write_field(*window, index, value);
}

LONG GetWindowLong(HWND hwnd, int index)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return 0;
    if (index >= 0)
        return extra_fits(*window, index, sizeof(LONG)) ? read_extra<LONG>(*window, index) : 0;
    return static_cast<LONG>(read_field(*window, index));
}

LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return 0;
    if (index >= 0) {
        if (!extra_fits(*window, index, sizeof(LONG)))
            return 0;
        return write_extra<LONG>(*window, index, value);
    }
    return static_cast<LONG>(write_field(*window, index, value));
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return FALSE;
    const BOOL was_disabled = window->enabled ? FALSE : TRUE;
    // Without a change there is no WM_ENABLE and the focus stays where it is.
    if (window->enabled == (enable != FALSE))
        return was_disabled;
    window->enabled = enable != FALSE;
    port::the_screen().set_enabled(hwnd, window->enabled);
    // SetFocus and SendMessage can run window procedures that destroy the window, so the record
    // pointer is not used after this test, only the handle.
    if (!window->enabled && GetFocus() == hwnd)
        SetFocus(nullptr);
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window && window->enabled ? TRUE : FALSE;
}

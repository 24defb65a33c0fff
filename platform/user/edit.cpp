#include "platform/user/control.h"
#include "platform/user/controls.h"

#include <algorithm>
#include <cstring>

namespace winuser {
namespace {

// EM_GETLINE: the buffer's first word holds its size; the line is copied without a zero.
LRESULT get_line(HWND control, char* buffer)
{
    if (buffer == nullptr)
        return 0;
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const std::string text = native_control_text(control);
    const std::size_t count = std::min<std::size_t>(text.size(), size);
    std::memcpy(buffer, text.data(), count);
    return static_cast<LRESULT>(count);
}

}  // namespace

LRESULT CALLBACK edit_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_GETTEXT:
        return copy_text_out(native_control_text(control), reinterpret_cast<char*>(lparam),
                             static_cast<std::size_t>(wparam));
    case WM_GETTEXTLENGTH:
    case EM_LINELENGTH:
        return static_cast<LRESULT>(native_control_text(control).size());
    case EM_LIMITTEXT:
        native_edit_limit(control, static_cast<int>(wparam & 0x7FFFFFFF));
        return 0;
    case EM_REPLACESEL:
        native_edit_replace_selection(control, reinterpret_cast<const char*>(lparam));
        return 0;
    case EM_GETLINE: return get_line(control, reinterpret_cast<char*>(lparam));
    case EM_GETLINECOUNT: return 1;
    case EM_SETSEL:  // start in the low word, end in the high word; -1 is the end of the text
        native_edit_select(control, static_cast<short>(LOWORD(static_cast<DWORD>(lparam))),
                           static_cast<short>(HIWORD(static_cast<DWORD>(lparam))));
        return 0;
    default: break;
    }
    return control_default(control, message, wparam, lparam);
}

}  // namespace winuser

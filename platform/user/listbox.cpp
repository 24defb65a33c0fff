#include "platform/user/control.h"
#include "platform/user/controls.h"

#include <cstring>

namespace winuser {
namespace {

int index_of(WPARAM wparam) { return static_cast<int>(static_cast<std::intptr_t>(wparam)); }

LRESULT or_error(int value) { return value < 0 ? LB_ERR : value; }

// LB_GETTEXT: the row with its zero; the buffer must hold LB_GETTEXTLEN + 1 bytes.
LRESULT get_text(HWND control, int index, char* buffer)
{
    std::string text;
    if (buffer == nullptr || !native_list_text(control, index, &text))
        return LB_ERR;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT get_text_length(HWND control, int index)
{
    std::string text;
    return native_list_text(control, index, &text) ? static_cast<LRESULT>(text.size()) : LB_ERR;
}

}  // namespace

LRESULT CALLBACK listbox_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    const char* text = reinterpret_cast<const char*>(lparam);
    switch (message) {
    case LB_ADDSTRING: return or_error(native_list_add(control, text ? text : ""));
    case LB_INSERTSTRING:
        return or_error(native_list_insert(control, index_of(wparam), text ? text : ""));
    case LB_DELETESTRING: return or_error(native_list_delete(control, index_of(wparam)));
    case LB_RESETCONTENT: native_list_reset(control); return 0;
    case LB_GETCOUNT: return native_list_count(control);
    case LB_GETTEXT: return get_text(control, index_of(wparam), reinterpret_cast<char*>(lparam));
    case LB_GETTEXTLEN: return get_text_length(control, index_of(wparam));
    case LB_GETCURSEL: return or_error(native_list_selection(control));
    case LB_SETCURSEL: {
        const int index = index_of(wparam);
        return native_list_select(control, index) && index >= 0 ? index : LB_ERR;
    }
    default: break;
    }
    return control_default(control, message, wparam, lparam);
}

}  // namespace winuser

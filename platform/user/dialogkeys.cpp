#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dialognav.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"
#include "platform/user/vkeys.h"
#include "platform/user/windowtable.h"

#include <strings.h>

using namespace winuser;

namespace {

bool shift_down = false;  // as the key messages through IsDialogMessage tell it

bool is_class(HWND hwnd, const char* name)
{
    const WindowRecord* window = find_window(hwnd);
    return window != nullptr && strcasecmp(window->window_class->name.c_str(), name) == 0;
}

bool is_push_button(HWND hwnd, DWORD style)
{
    const DWORD type = style & BS_TYPEMASK;
    return is_class(hwnd, "BUTTON") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

std::vector<NavControl> nav_controls(const DialogRecord& dialog)
{
    std::vector<NavControl> controls;
    for (HWND hwnd : dialog.controls) {
        const WindowRecord* window = find_window(hwnd);
        const DWORD style = window ? window->style : 0;
        const bool push = window && is_push_button(hwnd, style);
        controls.push_back(NavControl{window ? window->id : 0, (style & WS_TABSTOP) != 0,
                                      window && window->visible && window->enabled, push,
                                      push && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON});
    }
    return controls;
}

// The index of the control that has the focus or holds the window that has it; -1: none.
int focus_index(const DialogRecord& dialog)
{
    for (HWND at = GetFocus(); at != nullptr; at = GetParent(at)) {
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            if (dialog.controls[i] == at)
                return static_cast<int>(i);
        }
    }
    return -1;
}

LPARAM command_source(HWND control, WORD code)
{
    return MAKELONG(LOWORD(reinterpret_cast<std::uintptr_t>(control)), code);
}

void move_focus(const DialogRecord& record, bool backwards)
{
    const int next = next_tab_stop(nav_controls(record), focus_index(record), backwards);
    if (next < 0)
        return;
    HWND target = record.controls[static_cast<std::size_t>(next)];
    SetFocus(target);
    if (is_class(target, "EDIT") && IsWindow(target))
        SendMessage(target, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));  // tabbing in selects all
}

void press(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), command_source(button, BN_CLICKED));
}

}  // namespace

namespace winuser {

bool dialog_key(HWND hwnd, int virtual_key, bool shift)
{
    HWND dialog = dialog_of(hwnd);
    const DialogRecord* record = find_dialog(dialog);
    if (record == nullptr)
        return false;
    switch (virtual_key) {
    case VK_TAB:
        move_focus(*record, shift);
        return true;
    case VK_RETURN:
        press(dialog, enter_command_id(nav_controls(*record), focus_index(*record)));
        return true;
    case VK_ESCAPE:
        press(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

}  // namespace winuser

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (msg == nullptr || find_dialog(dialog) == nullptr || msg->hwnd == nullptr
        || dialog_of(msg->hwnd) != dialog)
        return FALSE;
    if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && msg->wParam == VK_SHIFT)
        shift_down = msg->message == WM_KEYDOWN;
    if (msg->message == WM_KEYDOWN && dialog_key(msg->hwnd, static_cast<int>(msg->wParam), shift_down))
        return TRUE;
    // The characters of the keys the dialog took never reach a control.
    if (msg->message == WM_CHAR && (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B))
        return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

/*
 * Filters queued messages so that navigation keys act on the dialog before a control sees them.
 * IsDialogMessage tracks Shift and hands key presses to dialog_key, which finds the owning dialog,
 * builds a fresh NavControl list from its controls and lets the dialognav functions pick an index
 * or an id. The pick becomes a focus change or a WM_COMMAND. An index means the same control in
 * that list and in the record's controls, so both must keep one order and length.
 */
#include "platform/user/control.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dialognav.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"
#include "platform/user/vkeys.h"
#include "platform/user/windowtable.h"

using namespace winuser;

namespace {

bool shift_down = false;  // as the key messages through IsDialogMessage tell it

port::ControlKind kind_of(HWND hwnd)
{
    const port::ControlState* state = control_state(hwnd);
    // A window with no control state counts as a label, so the arrow keys pass over it.
    return state ? state->kind : port::ControlKind::label;
}

NavControl nav_control(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    const port::ControlState* state = control_state(hwnd);
    // A control whose window is gone still fills its slot, as unusable, so the indexes after it
    // stay right.
    if (window == nullptr)
        return NavControl{0, false, false, false, false, false, false};
    const port::ControlKind kind = state ? state->kind : port::ControlKind::label;
    const bool push = kind == port::ControlKind::push_button;
    return NavControl{window->id,
                      (window->style & WS_TABSTOP) != 0,
                      window->visible && window->enabled,
                      push,
                      push && state->button.is_default,
                      (window->style & WS_GROUP) != 0,
                      kind != port::ControlKind::label && kind != port::ControlKind::picture};
}

std::vector<NavControl> nav_controls(const DialogRecord& dialog)
{
    std::vector<NavControl> controls;
    for (HWND hwnd : dialog.controls)
        controls.push_back(nav_control(hwnd));
    return controls;
}

// The index of `hwnd` or of the control holding it; -1: none.
int control_index(const DialogRecord& dialog, HWND hwnd)
{
    for (HWND at = hwnd; at != nullptr; at = GetParent(at)) {
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            if (dialog.controls[i] == at)
                return static_cast<int>(i);
        }
    }
    return -1;
}

LPARAM command_source(HWND control, WORD code)
{
    // Only the low 16 bits of the handle fit beside the code; they are 0 when there is no control.
    return MAKELONG(LOWORD(reinterpret_cast<std::uintptr_t>(control)), code);
}

void focus_control(const DialogRecord& record, int index)
{
    if (index < 0)
        return;
    HWND target = record.controls[static_cast<std::size_t>(index)];
    SetFocus(target);
    // SetFocus can run program code that destroys the target, hence the check before the selection
    // is sent.
    if (kind_of(target) == port::ControlKind::edit && IsWindow(target))
        SendMessage(target, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));  // moving in selects all
}

void press(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    // Sent even when no control has this id, so Escape works in a dialog without a cancel button.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), command_source(button, BN_CLICKED));
}

bool is_arrow(int virtual_key)
{
    return virtual_key == static_cast<int>(VK_UP) || virtual_key == static_cast<int>(VK_DOWN)
           || virtual_key == static_cast<int>(VK_LEFT) || virtual_key == static_cast<int>(VK_RIGHT);
}

// Arrows, Home, End, Page Up / Down: a list box moves its selection, an edit its caret, and
// for any other control the arrows move the focus within its group.
bool navigation_key(const DialogRecord& record, HWND dialog, HWND hwnd, int virtual_key)
{
    // A key addressed to the dialog itself is taken as meant for the control with the focus.
    const int index = control_index(record, hwnd == dialog ? GetFocus() : hwnd);
    if (index < 0)
        return false;
    HWND focused = record.controls[static_cast<std::size_t>(index)];
    switch (kind_of(focused)) {
    case port::ControlKind::list_box: return list_key(focused, virtual_key);
    // False lets IsDialogMessage dispatch the key, and so the edit receives it.
    case port::ControlKind::edit: return false;
    default: break;
    }
    if (!is_arrow(virtual_key))
        return false;
    const bool backwards = virtual_key == static_cast<int>(VK_UP)
                           || virtual_key == static_cast<int>(VK_LEFT);
    focus_control(record, next_in_group(nav_controls(record), index, backwards));
    return true;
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
    case VK_TAB: {
        const int from = control_index(*record, GetFocus());
        // With the focus on no control `from` is -1 and the search starts at an end. Tab counts as
        // handled even when nothing can take the focus.
        focus_control(*record, next_tab_stop(nav_controls(*record), from, shift));
        return true;
    }
    case VK_RETURN: {
        const int focus = control_index(*record, GetFocus());
        // The focused control is offered Enter through list_enter first; a button's command is
        // sent only when that declines.
        if (focus >= 0 && list_enter(record->controls[static_cast<std::size_t>(focus)]))
            return true;
        press(dialog, enter_command_id(nav_controls(*record), focus));
        return true;
    }
    case VK_ESCAPE:
        press(dialog, IDCANCEL);
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
        return navigation_key(*record, dialog, hwnd, virtual_key);
    default:
        return false;
    }
}

}  // namespace winuser

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    // dialog_of yields the innermost dialog, so a message for a dialog nested in this one is
    // refused here.
    if (msg == nullptr || find_dialog(dialog) == nullptr || msg->hwnd == nullptr
        || dialog_of(msg->hwnd) != dialog)
        return FALSE;
    // Recorded before the key is handled, and Shift itself is still dispatched below.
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

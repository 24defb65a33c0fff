#include "platform/user/control.h"
#include "platform/user/controls.h"
#include "platform/user/dialogstate.h"
#include "platform/user/screenevents.h"

// What the user did to a control, as the screen reports it. A report for a window that is
// gone, or is not of the control's kind, is dropped; so is one for a control that takes no
// input, being disabled itself or inside a disabled window (a dialog behind a message box):
// the screen drops the pointer and keys for such a window, but not what an assistive
// technology does to its controls.
namespace winuser {
namespace {

bool takes_input(HWND control)
{
    for (HWND window = control; window != nullptr; window = GetParent(window))
        if (!IsWindowEnabled(window))
            return false;
    return IsWindow(control);
}

}  // namespace

bool report_key(HWND hwnd, int virtual_key, bool shift)
{
    return IsWindow(hwnd) && dialog_key(hwnd, virtual_key, shift);
}

void report_clicked(HWND button)
{
    const port::ControlState* state = control_state(button);
    if (state != nullptr && state->kind == port::ControlKind::push_button && takes_input(button))
        notify_parent(button, BN_CLICKED);
}

void report_list_click(HWND list, int row, bool double_click)
{
    if (takes_input(list))
        list_click(list, row, double_click);
}

void report_list_top(HWND list, int top)
{
    port::ControlState* state = control_state(list);
    if (state == nullptr || state->kind != port::ControlKind::list_box || top < 0
        || top >= static_cast<int>(state->list.rows.size()))
        return;
    state->list.top = top;  // the screen shows it already
}

void report_list_char(HWND list, char typed)
{
    if (takes_input(list))
        list_char(list, typed);
}

void report_edit(HWND edit, const std::string& text, int selection_start, int selection_end)
{
    edit_input(edit, text, selection_start, selection_end);
}

}  // namespace winuser

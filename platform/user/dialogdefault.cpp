#include "platform/user/control.h"
#include "platform/user/controls.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"

namespace winuser {

// As the old dialog manager does: while a push button of the dialog has the focus it is the
// default button and looks it; with the focus on any other control the template's default is.
void follow_focus(HWND gained)
{
    HWND dialog = dialog_of(gained);
    const DialogRecord* record = find_dialog(dialog);
    if (record == nullptr || gained == dialog)
        return;
    auto is_push = [](HWND hwnd) {
        const port::ControlState* state = control_state(hwnd);
        return state != nullptr && state->kind == port::ControlKind::push_button;
    };
    HWND wanted = is_push(gained) && GetParent(gained) == dialog
        ? gained : GetDlgItem(dialog, record->default_id);
    const std::vector<HWND> controls = record->controls;  // a style change may reach the program
    for (HWND control : controls) {
        if (is_push(control) && IsWindow(control))
            SendMessage(control, BM_SETSTYLE, control == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                        TRUE);
    }
}

}  // namespace winuser

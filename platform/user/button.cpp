#include "platform/user/control.h"
#include "platform/user/controls.h"

namespace winuser {

// BM_SETSTYLE switches a push button between the plain and the default form; the dialog
// manager does it as the focus moves.
LRESULT CALLBACK button_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == BM_SETSTYLE) {
        const DWORD type = static_cast<DWORD>(wparam) & BS_TYPEMASK;
        SetWindowLong(control, GWL_STYLE,
                      static_cast<LONG>((static_cast<DWORD>(GetWindowLong(control, GWL_STYLE))
                                         & ~BS_TYPEMASK) | type));
        port::ControlState* state = control_state(control);
        if (state != nullptr && state->button.is_default != (type == BS_DEFPUSHBUTTON)) {
            state->button.is_default = type == BS_DEFPUSHBUTTON;
            show_change(control, port::ControlChange::default_state);
        }
        return 0;
    }
    return control_default(control, message, wparam, lparam);
}

}  // namespace winuser

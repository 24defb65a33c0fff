#include "platform/user/control.h"

namespace winuser {

LRESULT CALLBACK button_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    return control_default(control, message, wparam, lparam);
}

}  // namespace winuser

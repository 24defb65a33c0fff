#include "platform/gdi/gdiobj.h"
#include "platform/gdi/surface.h"
#include "platform/user/control.h"
#include "platform/user/controls.h"
#include "platform/user/port/screen.h"
#include "platform/user/resources.h"

namespace winuser {
namespace {

// The picture of a bitmap-only control: bitmap resource id + 1000 of the dialog's module.
void show_own_bitmap(HWND control, HINSTANCE instance)
{
    const unsigned id = static_cast<unsigned>(GetDlgCtrlID(control)) + BORBTN_BITMAP_OFFSET;
    HBITMAP bitmap = LoadBitmap(instance, MAKEINTRESOURCE(id));
    BitmapView view{};
    if (bitmap != nullptr && view_bitmap(bitmap, &view))
        port::the_screen().show_bitmap(control, view);  // copies the pixels
    if (bitmap != nullptr)
        DeleteObject(bitmap);
}

}  // namespace

// With BBS_BITMAP the control only shows its picture (its widget never takes a click or the
// focus); otherwise it is a push button.
LRESULT CALLBACK borbtn_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
        if (create != nullptr && (static_cast<DWORD>(create->style) & BBS_BITMAP))
            show_own_bitmap(control, create->hInstance);
        return 0;
    }
    if (!(static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & BBS_BITMAP))
        return button_proc(control, message, wparam, lparam);
    return control_default(control, message, wparam, lparam);
}

}  // namespace winuser

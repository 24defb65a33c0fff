/*
 * Makes a window from the attributes in Attr and paints it through Paint. The constructor only
 * fills in defaults, so Attr can be changed until Create uses it.
 */
#include "framework/twindow.h"

DEFINE_RESPONSE_TABLE(TWindow, TWindowsObject)
    RESPONSE(WM_PAINT, WMPaint),
END_RESPONSE_TABLE;

TWindow::TWindow(TWindowsObject* AParent, LPCSTR ATitle, HINSTANCE AModule)
    : TWindowsObject(AParent, AModule)
{
    SetCaption(ATitle);
    Attr = TWindowAttr{};
    if (AParent == nullptr) {
        Attr.Style = WS_OVERLAPPEDWINDOW;
        Attr.X = Attr.Y = Attr.W = Attr.H = CW_USEDEFAULT;
    } else {
        Attr.Style = WS_CHILD | WS_VISIBLE;
    }
}

BOOL TWindow::Create()
{
    if (HWindow != nullptr)
        return TRUE;
    if (!Register())
        return FALSE;
    HWND parent = Parent ? Parent->HWindow : nullptr;
    // For a child window the menu argument carries the control id, cut to 16 bits.
    HMENU menu = (Attr.Style & WS_CHILD)
        ? reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(static_cast<WORD>(Attr.Id)))
        : nullptr;
    // StdWndProc takes this object at the window's first message and binds it. The reset after the
    // call keeps an object that was not taken from being bound to some later window.
    set_creation_window(this);
    HWND made = CreateWindowEx(Attr.ExStyle, GetClassName(), Title, Attr.Style, Attr.X, Attr.Y,
                               Attr.W, Attr.H, parent, menu, hModule, Attr.Param);
    set_creation_window(nullptr);
    // Creation can fail after the binding, and a stale handle would make the next Create return
    // TRUE.
    if (made == nullptr)
        HWindow = nullptr;
    return made != nullptr;
}

void TWindow::Paint(HDC, PAINTSTRUCT&) {}

void TWindow::WMPaint(TMessage& Msg)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(HWindow, &paint);
    if (dc != nullptr) {
        Paint(dc, paint);
        EndPaint(HWindow, &paint);
    }
    Msg.Result = 0;
}

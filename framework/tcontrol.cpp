/*
 * Gives a control object its window, either by attaching to the control a dialog template has
 * already made or by creating a child window from Attr, and then runs SetupWindow on it.
 */
#include "framework/tcontrol.h"

#include "platform/user/controls.h"

TControl::TControl(TWindowsObject* AParent, int ResourceId, HINSTANCE AModule)
    : TWindow(AParent, nullptr, AModule), m_from_resource(true)
{
    Attr.Id = ResourceId;
}

TControl::TControl(TWindowsObject* AParent, int AnId, LPCSTR ATitle, int X, int Y, int W, int H,
                   HINSTANCE AModule)
    : TWindow(AParent, ATitle, AModule), m_from_resource(false)
{
    Attr.Id = AnId;
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
    Attr.X = X;
    Attr.Y = Y;
    Attr.W = W;
    Attr.H = H;
}

BOOL TControl::Register() { return register_control_classes() ? TRUE : FALSE; }

BOOL TControl::Create()
{
    if (HWindow == nullptr) {
        if (m_from_resource) {
            HWND control = Parent && Parent->HWindow ? GetDlgItem(Parent->HWindow, Attr.Id) : nullptr;
            if (control == nullptr)
                return FALSE;
            AttachHandle(control);
        } else if (!TWindow::Create()) {
            return FALSE;
        }
    }
    // AttachHandle ignores a window that already has an object, as when two control objects share
    // one id; HWindow then stays null.
    if (HWindow == nullptr)
        return FALSE;
    SetupWindow();
    return TRUE;
}

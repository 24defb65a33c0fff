// The framework's window class: a window made from creation attributes, painted by Paint.
// Provides: TWindowAttr, TWindow.
// Not provided: scrollers, menus loaded by name, MDI children.
#pragma once

#include "framework/twindowsobject.h"
#include "platform/user/paint.h"

struct TWindowAttr {
    DWORD Style;
    DWORD ExStyle;
    int X, Y, W, H;
    LPSTR Menu;
    int Id;       // a child's control id
    LPSTR Param;  // the creation parameter
};

class TWindow : public TWindowsObject {
public:
    TWindow(TWindowsObject* AParent, LPCSTR ATitle, HINSTANCE AModule = 0);

    TWindowAttr Attr;

    BOOL Create() override;
    int GetId() const override { return Attr.Id; }

    // Called between BeginPaint and EndPaint for every repaint; draws nothing by default.
    virtual void Paint(HDC PaintDC, PAINTSTRUCT& PaintInfo);

protected:
    void WMPaint(TMessage& Msg);

    DECLARE_RESPONSE_TABLE(TWindow);
};

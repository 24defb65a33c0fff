// The framework's dialog: an interface object whose window is made from a dialog template.
// Provides: TDialogAttr, TDialog.
// Not provided: modal execution (Execute), the transfer buffer.
//
// A modeless dialog is made by Create from the template named AName; its control objects
// (children constructed with a resource id, such as TListBox and TEdit) are bound to the
// template's controls by id when WM_INITDIALOG arrives. OK asks whether the dialog may close
// (the application's CanClose for the main window); CANCEL, Escape and closing the window end
// it at once. Either way the window is destroyed and the object deleted.
#pragma once

#include "framework/twindowsobject.h"

struct TDialogAttr {
    LPSTR Name;    // the template's name (owned copy), or a MAKEINTRESOURCE number
    LPARAM Param;  // the WM_INITDIALOG parameter
};

class TDialog : public TWindowsObject {
public:
    TDialog(TWindowsObject* AParent, LPCSTR AName, HINSTANCE AModule = 0);
    ~TDialog() override;

    TDialogAttr Attr;
    BOOL IsModal = FALSE;

    LPCSTR GetClassName() override;                    // the system's dialog class
    void GetWindowClass(WNDCLASS& AWndClass) override;
    BOOL Create() override;
    void SetupWindow() override;                       // binds the control objects
    void CloseWindow() override;                       // as OK with IDCANCEL's asking
    virtual void CloseWindow(int ARetValue);           // asks, then ends with ARetValue
    virtual void Ok(TMessage& Msg);
    virtual void Cancel(TMessage& Msg);
    virtual void WMInitDialog(TMessage& Msg);

protected:
    void WMClose(TMessage& Msg);
    void EndWith(int ARetValue);

    DECLARE_RESPONSE_TABLE(TDialog);

private:
    bool m_setup_failed = false;
};

#include "framework/tdialog.h"

#include "framework/tapplication.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"
#include "platform/user/resources.h"
#include "platform/user/syscolor.h"
#include "platform/user/windowstate.h"

#include <cstring>
#include <string>

namespace {

TDialog* dialog_in_creation = nullptr;

LPSTR copy_name(LPCSTR name)
{
    if (name == nullptr || IS_INTRESOURCE(name))
        return const_cast<LPSTR>(name);
    const std::size_t length = std::strlen(name);
    char* copy = new char[length + 1];
    std::memcpy(copy, name, length + 1);
    return copy;
}

// The dialog procedure of framework dialogs. Its first message (WM_INITDIALOG) binds the
// dialog object, whose responses from then on run through the framework's window procedure;
// after that this procedure is only reached as the object's default processing, and leaves
// the message to the dialog manager.
BOOL CALLBACK StdDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (object_for(hwnd) != nullptr || dialog_in_creation == nullptr)
        return FALSE;
    TDialog* dialog = dialog_in_creation;
    dialog_in_creation = nullptr;
    dialog->AttachHandle(hwnd);
    return static_cast<BOOL>(dialog->HandleMessage(message, wparam, lparam));
}

}  // namespace

DEFINE_RESPONSE_TABLE(TDialog, TWindowsObject)
    RESPONSE(WM_INITDIALOG, WMInitDialog),
    RESPONSE(WM_CLOSE, WMClose),
    RESPONSE(ID_FIRST + IDOK, Ok),
    RESPONSE(ID_FIRST + IDCANCEL, Cancel),
END_RESPONSE_TABLE;

TDialog::TDialog(TWindowsObject* AParent, LPCSTR AName, HINSTANCE AModule)
    : TWindowsObject(AParent, AModule), Attr{copy_name(AName), 0}
{
}

TDialog::~TDialog()
{
    if (Attr.Name != nullptr && !IS_INTRESOURCE(Attr.Name))
        delete[] Attr.Name;
    if (dialog_in_creation == this)
        dialog_in_creation = nullptr;
}

LPCSTR TDialog::GetClassName() { return DIALOG_CLASS; }

// A window's class, with the dialog procedure and the dialog's extra window bytes.
void TDialog::GetWindowClass(WNDCLASS& AWndClass)
{
    TWindowsObject::GetWindowClass(AWndClass);
    AWndClass.lpfnWndProc = DefDlgProc;
    AWndClass.cbWndExtra = DLGWINDOWEXTRA;
}

BOOL TDialog::Create()
{
    if (HWindow != nullptr)
        return TRUE;
    if (!Register()) {
        winuser::set_window_error(std::string("the window class ") + GetClassName()
                                  + " cannot be registered");
        return FALSE;
    }
    m_setup_failed = false;
    dialog_in_creation = this;
    HWND parent = Parent ? Parent->HWindow : nullptr;
    HWND made = CreateDialogParam(hModule, Attr.Name, parent, StdDlgProc, Attr.Param);
    dialog_in_creation = nullptr;
    if (made == nullptr) {
        winuser::set_window_error(dialog_error());
        return FALSE;
    }
    if (m_setup_failed || HWindow != made) {
        const std::string why = m_setup_failed ? "a control object has no control in the template"
                                               : "the dialog was not bound to its object";
        DetachHandle();
        DestroyWindow(made);
        winuser::set_window_error(why);
        return FALSE;
    }
    if (Application != nullptr && !IsModal)
        Application->SetKBHandler(this);  // its keyboard interface runs in the message loop
    return TRUE;
}

void TDialog::SetupWindow()
{
    for (TWindowsObject* child : Children()) {
        if (child->HWindow == nullptr && !child->Create())
            m_setup_failed = true;
    }
}

void TDialog::WMInitDialog(TMessage& Msg)
{
    SetupWindow();
    Msg.Result = TRUE;  // the focus goes to the first control with a tab stop
}

void TDialog::CloseWindow() { CloseWindow(IDCANCEL); }

void TDialog::CloseWindow(int ARetValue)
{
    const bool main = Application != nullptr && Application->MainWindow == this;
    if (main ? Application->CanClose() : CanClose())
        EndWith(ARetValue);
}

void TDialog::Ok(TMessage&) { CloseWindow(IDOK); }

void TDialog::Cancel(TMessage&) { EndWith(IDCANCEL); }

void TDialog::WMClose(TMessage&) { EndWith(IDCANCEL); }

// A modeless dialog ends by going: its window is destroyed and the object deleted.
void TDialog::EndWith(int ARetValue)
{
    if (HWindow != nullptr)
        EndDialog(HWindow, ARetValue);
    ShutDownWindow();  // deletes this: nothing may follow
}

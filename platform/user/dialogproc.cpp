/*
 * Runs a dialog's messages through its own procedure first and the defaults after. The record
 * supplies the procedure and lasts until WM_NCDESTROY falls through to the defaults.
 */
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"

using namespace winuser;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    const DialogRecord* record = find_dialog(dialog);
    // Copied out because the call may destroy the dialog, and the record with it.
    const DLGPROC proc = record ? record->proc : nullptr;
    if (proc != nullptr) {
        SetWindowLong(dialog, DWL_MSGRESULT, 0);
        const BOOL handled = proc(dialog, message, wparam, lparam);
        if (message == WM_INITDIALOG)
            return handled;
        // A handler may have destroyed the window, leaving no result to read.
        if (handled)
            return IsWindow(dialog) ? GetWindowLong(dialog, DWL_MSGRESULT) : 0;
    }
    switch (message) {
    case WM_CLOSE: {
        // Closing a dialog is its CANCEL, as the Escape key is.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        SendMessage(dialog, WM_COMMAND, IDCANCEL,
                    MAKELONG(LOWORD(reinterpret_cast<std::uintptr_t>(cancel)), BN_CLICKED));
        return 0;
    }
    case WM_NCDESTROY:
        remove_dialog(dialog);
        break;
    default:
        break;
    }
    return DefWindowProc(dialog, message, wparam, lparam);
}

BOOL EndDialog(HWND dialog, int result)
{
    DialogRecord* record = find_dialog(dialog);
    if (record == nullptr)
        return FALSE;
    // Stored before hiding, which can send messages to the dialog; the record is not touched
    // afterwards.
    record->ended = true;
    record->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

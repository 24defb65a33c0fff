// Dialogs: windows built from a dialog template, with controls and the keyboard interface.
// Provides: DLGPROC, IDOK/IDCANCEL, DLGWINDOWEXTRA, DWL_* offsets, DIALOG_CLASS,
//   CreateDialog, CreateDialogParam, DefDlgProc, IsDialogMessage, EndDialog,
//   SendDlgItemMessage, SetDlgItemText, GetDlgItemText, MapDialogRect, GetDialogBaseUnits,
//   dialog_error.
// Not provided: modal dialogs (DialogBox), indirect templates, DM_* default-id messages,
//   fonts named by the template (every dialog uses the desktop's interface font).
//
// A dialog's coordinates are dialog units of the desktop's interface font: x units are a
// quarter of its average character width, y units an eighth of its height. The template's
// size is the dialog's client area. The window is of the template's class (a class the
// program registered, with DefDlgProc as its procedure and DLGWINDOWEXTRA extra bytes) or,
// when the template names none, of DIALOG_CLASS. WM_INITDIALOG reaches the dialog procedure
// after the controls exist and before the dialog shows.
#pragma once

#include "platform/user/window.h"

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

constexpr int DLGWINDOWEXTRA = 30;  // the extra window bytes a dialog class reserves
constexpr int DWL_MSGRESULT = 0;    // window-long offsets in those bytes
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;

// The class of dialogs whose template names no class.
constexpr const char* DIALOG_CLASS = "#32770";

// The new dialog, or 0 when the template is missing or malformed, its class is unknown or a
// control cannot be made: dialog_error() then tells why. `param` reaches WM_INITDIALOG as
// lParam. A WM_INITDIALOG result of TRUE puts the focus on the first control with a tab stop.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                       LPARAM param);
HWND CreateDialog(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc);

// The window procedure of dialog classes: hands each message to the dialog procedure and,
// when that returns FALSE, does the default: WM_CLOSE becomes WM_COMMAND IDCANCEL, the rest
// is DefWindowProc. When the procedure handles a message its result is DWL_MSGRESULT
// (for WM_INITDIALOG the procedure's own result).
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The dialog keyboard interface for a message taken from the queue: Tab and Shift+Tab move
// between the controls with WS_TABSTOP in template order, Enter presses the focused push
// button or else the default one, Escape sends WM_COMMAND IDCANCEL. Any other message for the
// dialog or its controls is translated and dispatched. TRUE when the message was the dialog's
// (then the caller must not dispatch it again).
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// Hides a modeless dialog and records its result; the caller destroys it.
BOOL EndDialog(HWND dialog, int result);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);  // at most size - 1, ends with 0

// Dialog units of `dialog`'s font to its client pixels, in place.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The desktop font's average character width (low word) and height (high word) in pixels.
LONG GetDialogBaseUnits();

// Why the last CreateDialog(Param) failed; empty after a success.
const char* dialog_error();

/*
 * Reaches a dialog's controls by id and converts dialog units to pixels. The control calls look
 * the id up anew each time and return 0 when there is none. MapDialogRect scales by the units
 * recorded for that dialog, while GetDialogBaseUnits asks the screen, so the two need not agree.
 */
#include "platform/user/dialog.h"
#include "platform/user/dialogstate.h"
#include "platform/user/message.h"
#include "platform/user/port/screen.h"

using namespace winuser;

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wparam, lparam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowText(control, text) : FALSE;
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    HWND control = GetDlgItem(dialog, id);
    if (control == nullptr) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return GetWindowText(control, buffer, size);
}

BOOL MapDialogRect(HWND dialog, RECT* rect)
{
    const DialogRecord* record = find_dialog(dialog);
    if (record == nullptr || rect == nullptr)
        return FALSE;
    // Scales position and size, not the right and bottom edges: with units of 8 x 16, (10, 10, 50,
    // 24) has size 40 x 14 and becomes (20, 20, 100, 48).
    const RECT r = dialog_units_to_pixels(rect->left, rect->top, rect->right - rect->left,
                                          rect->bottom - rect->top, record->units);
    *rect = r;
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    int letters_width = 0;
    int height = 0;
    if (!port::the_screen().dialog_font_metrics(&letters_width, &height))
        return MAKELONG(8, 16);  // no screen: a plain 8 x 16 cell
    return MAKELONG(static_cast<WORD>(average_char_width(letters_width)),
                    static_cast<WORD>(height));
}

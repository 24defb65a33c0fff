// Message boxes: a short text, an icon and a row of buttons, over the window they concern.
// Provides: MessageBox, the MB_* types, the ID* results beyond IDOK and IDCANCEL.
// Not provided: MB_SYSTEMMODAL's hold on every program (it is modal to the program alone),
//   MB_HELP, custom icons, sounds.
//
// The box is modal: the owner is disabled until the box closes, and the call returns the
// button chosen. Escape, and closing the box, choose Cancel when the box has one, and the one
// button of a box that has only one; otherwise they do nothing.
#pragma once

#include "platform/user/dialog.h"
#include "platform/wintypes.h"

// Buttons
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// The default button, counted from the left
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
// Modality
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows `text` under the title `caption` ("Error" when null) with the buttons, icon and
// default button that `type` names, and returns the ID of the button chosen. 0 when no box
// can be shown (no screen, an unknown button set).
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

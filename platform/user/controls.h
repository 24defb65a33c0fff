// Control classes of the dialog manager: push buttons, list boxes, edit fields, static texts
// and the "BorBtn" bitmap control.
// Provides: the style bits, messages, notification codes and results of those classes, with
//   the old system's numbers; register_control_classes.
// Not provided: check boxes, radio buttons, group boxes, combo boxes, scroll bar controls,
//   multi-line edit fields and multiple-selection list boxes (their numbers are accepted in
//   templates but they behave as the single-line, single-selection forms).
#pragma once

#include "platform/wintypes.h"

// Messages of the control classes are numbered from WM_USER, as the old system numbered them.
constexpr UINT CONTROL_MESSAGE_BASE = 0x0400;

// Push buttons
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_TYPEMASK = 0x0000000F;
constexpr WORD BN_CLICKED = 0;
constexpr UINT BM_GETCHECK = CONTROL_MESSAGE_BASE + 0;
constexpr UINT BM_SETCHECK = CONTROL_MESSAGE_BASE + 1;
constexpr UINT BM_GETSTATE = CONTROL_MESSAGE_BASE + 2;
constexpr UINT BM_SETSTATE = CONTROL_MESSAGE_BASE + 3;
constexpr UINT BM_SETSTYLE = CONTROL_MESSAGE_BASE + 4;

// List boxes
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr UINT LB_ADDSTRING = CONTROL_MESSAGE_BASE + 1;
constexpr UINT LB_INSERTSTRING = CONTROL_MESSAGE_BASE + 2;
constexpr UINT LB_DELETESTRING = CONTROL_MESSAGE_BASE + 3;
constexpr UINT LB_RESETCONTENT = CONTROL_MESSAGE_BASE + 5;
constexpr UINT LB_SETCURSEL = CONTROL_MESSAGE_BASE + 7;
constexpr UINT LB_GETCURSEL = CONTROL_MESSAGE_BASE + 9;
constexpr UINT LB_GETTEXT = CONTROL_MESSAGE_BASE + 10;
constexpr UINT LB_GETTEXTLEN = CONTROL_MESSAGE_BASE + 11;
constexpr UINT LB_GETCOUNT = CONTROL_MESSAGE_BASE + 12;
constexpr UINT LB_GETTOPINDEX = CONTROL_MESSAGE_BASE + 15;
constexpr UINT LB_SETTOPINDEX = CONTROL_MESSAGE_BASE + 24;
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// Edit fields
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
constexpr UINT EM_GETSEL = CONTROL_MESSAGE_BASE + 0;
constexpr UINT EM_SETSEL = CONTROL_MESSAGE_BASE + 1;
constexpr UINT EM_GETLINECOUNT = CONTROL_MESSAGE_BASE + 10;
constexpr UINT EM_LINELENGTH = CONTROL_MESSAGE_BASE + 17;
constexpr UINT EM_REPLACESEL = CONTROL_MESSAGE_BASE + 18;
constexpr UINT EM_GETLINE = CONTROL_MESSAGE_BASE + 20;
constexpr UINT EM_LIMITTEXT = CONTROL_MESSAGE_BASE + 21;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_MAXTEXT = 0x0501;

// Static texts
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_NOPREFIX = 0x0080;

// "BorBtn": with this style bit the control only shows the bitmap resource numbered
// control id + BORBTN_BITMAP_OFFSET, centred, and never acts as a button.
constexpr DWORD BBS_BITMAP = 0x8000;
constexpr unsigned BORBTN_BITMAP_OFFSET = 1000;

// Registers "BUTTON", "LISTBOX", "EDIT", "STATIC" and "BorBtn" (class names compare without
// regard to letter case). Called by the dialog services before the first dialog is made;
// calling it again does nothing. False when a class cannot be registered.
bool register_control_classes();

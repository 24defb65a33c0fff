// Windows: classes, creation and destruction, and the state every window carries.
// Provides: WNDPROC, WNDCLASS, CREATESTRUCT, RegisterClass, UnregisterClass, GetClassInfo,
//   CreateWindow(Ex), DestroyWindow, IsWindow, ShowWindow, IsWindowVisible, DefWindowProc,
//   CallWindowProc, Set/GetWindowText(Length), GetClientRect, GetWindowRect, MoveWindow,
//   GetParent, GetDlgCtrlID, GetDlgItem, SetFocus, GetFocus, EnableWindow, IsWindowEnabled,
//   Set/GetWindowLong(Ptr), SetProp/GetProp/RemoveProp, window_error.
// Not provided: menus, owned windows, z-order control, window enumeration, MDI.
//
// Client coordinates of a maximized pop-up window are offset so that a 640 x 480 area lies in
// the middle of its screen: client (0, 0) is at ((W - 640) / 2, (H - 480) / 2). GetClientRect
// then gives the whole client area in client coordinates, so its left and top are negative on
// a screen larger than 640 x 480.
#pragma once

#include "platform/user/winmsg.h"
#include "platform/user/winstyle.h"
#include "platform/wintypes.h"

#include <cstdint>

using LONG_PTR = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

#ifndef PASCAL
#define PASCAL
#define CALLBACK
#define WINAPI
#define FAR
#define NEAR
#endif

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // a brush, or a system colour index + 1 (COLOR_WINDOW + 1)
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
using LPWNDCLASS = WNDCLASS*;

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;   // for a child window: its control id
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Class names compare without regard to ASCII letter case. A class name that is already
// registered is refused (0). The atom returned is nonzero on success.
WORD RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* wc);

// WM_CREATE (lParam: the CREATESTRUCT) reaches the window procedure before CreateWindow
// returns and before the window shows; a result of -1 destroys the window and gives 0.
// For WS_CHILD, `menu` carries the control id. A null result leaves its reason in
// window_error().
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param);
HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);

// Children first, then WM_DESTROY and WM_NCDESTROY to the window itself; the handle is
// invalid afterwards.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int show);  // the previous visibility
BOOL IsWindowVisible(HWND hwnd);

// WM_CLOSE destroys the window; WM_ERASEBKGND fills the update area with the class
// background; WM_PAINT validates; WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH work on the
// window text; everything else gives 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);  // copies at most size - 1, ends with 0
int GetWindowTextLength(HWND hwnd);

BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);

HWND GetParent(HWND hwnd);
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);  // the first direct child with that id

// WM_KILLFOCUS to the window losing the focus, then WM_SETFOCUS to the one gaining it.
HWND SetFocus(HWND hwnd);  // the window that had the focus
HWND GetFocus();
BOOL EnableWindow(HWND hwnd, BOOL enable);  // nonzero when it was disabled before
BOOL IsWindowEnabled(HWND hwnd);

LONG SetWindowLong(HWND hwnd, int index, LONG value);
LONG GetWindowLong(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);

// Named values attached to a window, released with it.
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data);
HANDLE GetProp(HWND hwnd, LPCSTR name);
HANDLE RemoveProp(HWND hwnd, LPCSTR name);

// Why the last CreateWindow(Ex) on this thread failed; empty after a success.
const char* window_error();

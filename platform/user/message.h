// The message queue and loop.
// Provides: GetMessage, PeekMessage (PM_NOREMOVE / PM_REMOVE), PostMessage, SendMessage,
//   PostQuitMessage, TranslateMessage, DispatchMessage, WaitMessage, GetMessageTime.
// Not provided: message filtering by range, hooks, cross-thread sends, accelerators.
//
// One queue for the one thread. GetMessage takes, in this order: posted messages (input from
// the screen is posted as it arrives), then WM_QUIT once PostQuitMessage was called and the
// posted messages are gone, then WM_PAINT for a window with a non-empty update area, then
// WM_TIMER for a timer that is due. While none is there it waits for the screen or the next
// timer, never spinning.
#pragma once

#include "platform/user/winmsg.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// FALSE for WM_QUIT, TRUE for any other message. `hwnd` and the range filter are accepted for
// the old call shape; only 0 (everything) is supported.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);  // FALSE: no window
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);  // 0: no window
void PostQuitMessage(int exit_code);
BOOL TranslateMessage(const MSG* msg);  // posts WM_CHAR / WM_SYSCHAR for a key that types one
LRESULT DispatchMessage(const MSG* msg);
BOOL WaitMessage();
LONG GetMessageTime();

/*
 * Merges posted messages, a pending quit, dirty windows and due timers into the single stream that
 * a program's loop reads. GetMessage and PeekMessage pump the screen first, so that fresh input is
 * already in the deque, then ask take_message for the most urgent item. Paints and timer ticks are
 * not stored in the deque but worked out from the window records and the timer queue at the moment
 * of asking. DispatchMessage passes the result to SendMessage, which calls the window procedure
 * directly, without the queue.
 */
#include "platform/user/message.h"

#include "platform/user/port/screen.h"
#include "platform/user/screenevents.h"
#include "platform/user/timerqueue.h"
#include "platform/user/window.h"
#include "platform/user/windowstate.h"

#include <deque>

using namespace winuser;

namespace {

// Quitting is a flag, not a posted message, so WM_QUIT surfaces only when the deque is empty, even
// if messages are posted after PostQuitMessage.
struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int quit_code = 0;
    LONG last_time = 0;
};

Queue& queue()
{
    static Queue instance;
    return instance;
}

// `typed` travels in lPrivate: the character a key types, or 0 for none, which TranslateMessage
// reads back.
MSG make_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, DWORD typed)
{
    return MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(now_ms()), {}, typed};
}

// Taking a WM_PAINT does not clear the update area; BeginPaint or ValidateRect does. Until then
// the same window is offered again on the next call, ahead of windows created later.
bool take_paint(MSG* msg, bool remove)
{
    for (HWND hwnd : windows_in_creation_order()) {
        WindowRecord* window = find_window(hwnd);
        if (window && window->has_update && !window->destroying && IsWindowVisible(hwnd)) {
            *msg = make_message(hwnd, WM_PAINT, 0, 0, 0);
            if (remove && window->paint_taken)
                present_first_frame(hwnd, *window);  // its paint came and did not validate
            // Only a removing call counts as a delivered paint; a peek leaves the flag as it was.
            window->paint_taken = window->paint_taken || remove;
            return true;
        }
    }
    return false;
}

// The next message in the old system's order of priority: posted, quit, paint, timer.
bool take_message(MSG* msg, bool remove)
{
    Queue& q = queue();
    if (!q.posted.empty()) {
        *msg = q.posted.front();
        if (remove)
            q.posted.pop_front();
        return true;
    }
    if (q.quit) {
        *msg = make_message(nullptr, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0, 0);
        if (remove)
            q.quit = false;
        return true;
    }
    if (take_paint(msg, remove))
        return true;
    const std::int64_t now = now_ms();
    if (remove)
        return take_due_timer(now, msg);
    const auto due = next_timer_due();
    if (!due || *due > now)
        return false;
    *msg = make_message(nullptr, WM_TIMER, 0, 0, 0);  // a peek only says a tick is waiting
    return true;
}

void wait_for_anything()
{
    const auto due = next_timer_due();
    int timeout = -1;
    if (due) {
        const std::int64_t left = *due - now_ms();
        // An overdue timer gives 0, since a negative timeout would mean no limit. The 64-bit gap
        // is capped before the cast because it may not fit an int.
        timeout = left <= 0 ? 0 : static_cast<int>(left > 0x7FFFFFFF ? 0x7FFFFFFF : left);
    }
    port::the_screen().wait(timeout);
}

}  // namespace

BOOL GetMessage(MSG* msg, HWND, UINT, UINT)
{
    if (msg == nullptr)
        return FALSE;
    for (;;) {
        port::the_screen().pump();
        if (take_message(msg, true)) {
            queue().last_time = static_cast<LONG>(msg->time);
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        // Waking does not say what happened, so the loop pumps and looks through every source
        // again.
        wait_for_anything();
    }
}

BOOL PeekMessage(MSG* msg, HWND, UINT, UINT, UINT remove)
{
    if (msg == nullptr)
        return FALSE;
    port::the_screen().pump();
    return take_message(msg, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL WaitMessage()
{
    MSG ignored;
    port::the_screen().pump();
    // Looks without removing, so the message found is still there for the next GetMessage.
    if (!take_message(&ignored, false))
        wait_for_anything();
    return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (hwnd != nullptr && !IsWindow(hwnd))
        return FALSE;
    queue().posted.push_back(make_message(hwnd, message, wparam, lparam, 0));
    port::the_screen().wake();
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    const WindowRecord* window = find_window(hwnd);
    if (window == nullptr || window->proc == nullptr)
        return 0;
    const WNDPROC proc = window->proc;  // the record may go while the procedure runs
    return proc(hwnd, message, wparam, lparam);
}

void PostQuitMessage(int exit_code)
{
    queue().quit = true;
    queue().quit_code = exit_code;
    port::the_screen().wake();
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr || msg->lPrivate == 0)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return FALSE;
    // A WM_KEYDOWN with lPrivate 0x41 puts a WM_CHAR with wParam 0x41 at the front. The new
    // message carries 0 in lPrivate, so it cannot be translated again.
    const UINT typed = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // the character comes next, before anything posted after the key
    queue().posted.push_front(make_message(msg->hwnd, typed, msg->lPrivate, msg->lParam, 0));
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    if (msg == nullptr || msg->hwnd == nullptr)
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LONG GetMessageTime() { return queue().last_time; }

namespace winuser {

void post_input(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, DWORD typed)
{
    if (!IsWindow(hwnd))
        return;
    queue().posted.push_back(make_message(hwnd, message, wparam, lparam, typed));
}

}  // namespace winuser

/*
 * Gives messages their default answer. Closing runs in steps, each sent as a message so that a
 * window can step in: Alt+F4 sends WM_SYSCOMMAND, that sends WM_CLOSE, and WM_CLOSE destroys the
 * window. Messages not listed answer 0.
 */
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/user/syscolor.h"
#include "platform/user/vkeys.h"
#include "platform/user/windowstate.h"

using namespace winuser;

namespace winuser {
LRESULT default_text_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
}

namespace {

constexpr WPARAM SC_CLOSE = 0xF060;
constexpr LPARAM alt_down = 1 << 29;  // key messages: the Alt key was held

// Returns 1 only when the background was filled; without a brush, device context or clip box it
// draws nothing and returns 0.
LRESULT erase_background(HWND hwnd, HDC dc)
{
    const WindowRecord* window = find_window(hwnd);
    HBRUSH brush = window ? class_background_brush(*window) : nullptr;
    RECT box{};
    if (brush == nullptr || dc == nullptr || GetClipBox(dc, &box) == RGN_ERROR)
        return 0;
    FillRect(dc, &box, brush);
    return 1;
}

// BeginPaint and EndPaint mark the area as painted though nothing is drawn; without them WM_PAINT
// would keep coming back.
LRESULT validate(HWND hwnd)
{
    PAINTSTRUCT paint;
    if (BeginPaint(hwnd, &paint))
        EndPaint(hwnd, &paint);
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return erase_background(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_PAINT: return validate(hwnd);
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return default_text_message(hwnd, message, wparam, lparam);
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command: 0xF063 still counts as SC_CLOSE.
        if ((wparam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSKEYDOWN:
        if (wparam == VK_F4 && (lparam & alt_down)) {
            // The key may arrive at a control, so the climb finds the outermost window to close.
            HWND top = hwnd;
            while (GetParent(top) != nullptr)
                top = GetParent(top);
            SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    return proc ? proc(hwnd, message, wparam, lparam) : 0;
}

/*
 * Gets and sets a window's text by message, so a window procedure can answer with text of its own.
 * The public functions check the handle, then send; default_text_message works on the text in the
 * record.
 */
#include "platform/user/port/screen.h"
#include "platform/user/message.h"
#include "platform/user/window.h"
#include "platform/user/windowtable.h"

#include <algorithm>
#include <cstring>

using namespace winuser;

BOOL SetWindowText(HWND hwnd, LPCSTR text)
{
    if (!IsWindow(hwnd))
        return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size)
{
    // A negative size must stop here: cast to WPARAM it would become a huge count.
    if (buffer == nullptr || size <= 0 || !IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace winuser {

// The default handling of the three text messages, on the window's own text.
LRESULT default_text_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr)
        return 0;
    if (message == WM_SETTEXT) {
        const char* text = reinterpret_cast<const char*>(lparam);
        window->text = text ? text : "";
        port::the_screen().set_title(hwnd, window->text.c_str());
        return TRUE;
    }
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(window->text.size());
    // Whatever is not one of the two messages above is taken as WM_GETTEXT, so callers must pass
    // only the three.
    char* buffer = reinterpret_cast<char*>(lparam);
    if (buffer == nullptr || wparam == 0)
        return 0;
    // The zero test above keeps wparam - 1 from wrapping. With an 8-character text and size 5, 4
    // characters are copied, the 0 goes to buffer[4] and 4 is returned.
    const std::size_t count = std::min<std::size_t>(window->text.size(), wparam - 1);
    std::memcpy(buffer, window->text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

}  // namespace winuser

/*
 * Holds what the control classes share: the fallback for messages, copying text out, telling the
 * parent, and registering the classes. control_default keeps the state handed to the screen in
 * step with the window's own text. Registration ties each class name to its procedure and has to
 * come before a window of that class is made.
 */
#include "platform/user/control.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <algorithm>
#include <cstring>

namespace winuser {

LRESULT control_default(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SETTEXT) {
        const LRESULT stored = DefWindowProc(control, message, wparam, lparam);
        port::ControlState* state = control_state(control);
        // A picture control shows a bitmap, so its state takes no caption; the message has still
        // gone to DefWindowProc above.
        if (state != nullptr && state->kind != port::ControlKind::picture) {
            const char* text = reinterpret_cast<const char*>(lparam);
            state->text = text ? text : "";
            show_change(control, port::ControlChange::text);
        }
        return stored;
    }
    return DefWindowProc(control, message, wparam, lparam);
}

LRESULT copy_text_out(const std::string& text, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return 0;
    // One byte is kept for the zero: "Hello" into 4 bytes leaves "Hel" and returns 3.
    const std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

void notify_parent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (parent == nullptr)
        return;
    // The code goes in the high word: LBN_DBLCLK (2) from a handle ending in 0x1234 gives
    // 0x00021234.
    SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(control)),
                MAKELONG(LOWORD(reinterpret_cast<std::uintptr_t>(control)), code));
}

}  // namespace winuser

bool register_control_classes()
{
    using namespace winuser;
    struct ClassEntry {
        const char* name;
        WNDPROC proc;
    };
    static const ClassEntry classes[] = {
        {"BUTTON", button_proc}, {"LISTBOX", listbox_proc}, {"EDIT", edit_proc},
        {"STATIC", static_proc}, {"BorBtn", borbtn_proc},
    };
    for (const ClassEntry& entry : classes) {
        WNDCLASS existing{};
        // A name already registered is kept as it is, so a call after a failure halfway adds only
        // what is still missing.
        if (GetClassInfo(nullptr, entry.name, &existing))
            continue;
        WNDCLASS wc{};
        wc.lpfnWndProc = entry.proc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));  // COLOR_WINDOW + 1
        wc.lpszClassName = entry.name;
        if (RegisterClass(&wc) == 0)
            return false;
    }
    return true;
}

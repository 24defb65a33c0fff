/*
 * Creates and destroys windows and answers questions about their place in the tree. CreateWindowEx
 * checks class and parent, starts the screen, enters a filled WindowRecord in the table, and only
 * then makes the native window, sends WM_CREATE and shows it. DestroyWindow takes the children
 * down first and removes the record last, so the handle still works while the window procedure
 * handles the final messages. Both run that procedure midway, and it may itself create or destroy
 * windows. A failed creation returns null and leaves its reason with set_window_error.
 */
#include "platform/user/window.h"

#include "platform/user/port/screen.h"
#include "platform/user/control.h"
#include "platform/user/message.h"
#include "platform/user/focus.h"
#include "platform/user/timerqueue.h"
#include "platform/user/windowstate.h"

#include <algorithm>

using namespace winuser;

namespace {

constexpr int default_width = 640;
constexpr int default_height = 480;

RECT top_level_rect(DWORD style, int x, int y, int width, int height)
{
    const RECT screen_rect = port::the_screen().geometry();
    if (style & WS_MAXIMIZE)
        return screen_rect;
    // A default x decides y as well, and a default width decides the height, so the caller's y or
    // height is then ignored. On a 1920 x 1080 screen, an all-default window that is no pop-up
    // gets the rectangle 32, 32, 672, 512.
    if (x == CW_USEDEFAULT)
        x = y = (style & WS_POPUP) ? 0 : 32;
    if (width == CW_USEDEFAULT) {
        width = std::min(default_width, screen_rect.right - screen_rect.left);
        height = std::min(default_height, screen_rect.bottom - screen_rect.top);
    }
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

std::unique_ptr<WindowRecord> make_record(std::shared_ptr<const WindowClass> window_class,
                                          LPCSTR window_name, DWORD style, DWORD ex_style)
{
    auto record = std::make_unique<WindowRecord>();
    record->proc = window_class->info.lpfnWndProc;
    record->extra.assign(static_cast<std::size_t>(window_class->info.cbWndExtra), 0);
    // Moved only after the class's fields were read above; moving it earlier would leave the
    // pointer null for those reads.
    record->window_class = std::move(window_class);
    // WS_VISIBLE is left out because a new window starts hidden; CreateWindowEx tests the caller's
    // own style for it at the end and calls ShowWindow.
    record->style = style & ~WS_VISIBLE;
    record->ex_style = ex_style;
    record->enabled = !(style & WS_DISABLED);
    // An integer name is no pointer to text, so copying it as a string would read from an invalid
    // address.
    if (window_name != nullptr && !IS_INTRESOURCE(window_name))
        record->text = window_name;
    return record;
}

HWND fail(std::string reason)
{
    set_window_error(std::move(reason));
    return nullptr;
}

}  // namespace

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param)
{
    auto window_class = find_window_class(class_name);
    if (!window_class)
        return fail("window class not registered");
    WindowRecord* parent_record = find_window(parent);
    if ((style & WS_CHILD) && parent_record == nullptr)
        return fail("child window without a live parent");
    // Comes before the record is built, because top_level_rect asks the screen for its geometry.
    if (const Result<void> started = port::the_screen().start(); !started.ok())
        return fail(started.refusal().reason());

    auto record = make_record(window_class, window_name, style, ex_style);
    // A top-level window may name a parent that is not live and is then created without one; only
    // a child is refused for it.
    record->parent = parent_record ? parent : nullptr;
    record->instance = instance;
    if (style & WS_CHILD) {
        // For a child, the menu argument carries the control id, of which the low 16 bits are
        // kept: 0x12345 becomes 0x2345.
        record->id = static_cast<int>(reinterpret_cast<std::uintptr_t>(menu) & 0xFFFF);
        record->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    } else {
        record->rect = top_level_rect(style, x, y, width, height);
        if (is_covering(*record))
            make_covering(*record);
    }
    HWND hwnd = add_window(std::move(record));
    if (hwnd == nullptr)
        return fail("no window handle left");
    WindowRecord* window = find_window(hwnd);
    // Top-level windows with a parent are listed too, so they are destroyed together with it.
    if (parent_record)
        parent_record->children.push_back(hwnd);

    // The name and class strings point into the record and its class rather than to copies, so a
    // window procedure must not keep them beyond the window's life.
    CREATESTRUCT create{param, instance, menu, window->parent,
                        client_height(*window), client_width(*window), window->rect.top,
                        window->rect.left, static_cast<LONG>(window->style), window->text.c_str(),
                        window->window_class->name.c_str(), ex_style};
    const port::ControlState* control =
        make_control_state(hwnd, create.lpszClass, window->style, create.lpszName);
    const port::NativeSpec spec{hwnd, window->parent, create.lpszClass, create.lpszName,
                                style, ex_style, native_rect(*window), control};
    std::unique_ptr<port::NativeWindow> native = port::the_screen().create_window(spec);
    if (native == nullptr) {
        DestroyWindow(hwnd);
        return fail("the screen could not make the window");
    }
    // Stored before WM_CREATE is sent, so that code run by that message can already reach it
    // through native_window.
    window->native = std::move(native);
    port::the_screen().set_cursor(hwnd, window->window_class->info.hCursor);
    port::the_screen().set_icon(hwnd, window->window_class->info.hIcon);
    // The procedure may refuse with -1 or destroy the window itself; in the second case the
    // DestroyWindow below finds no record and just returns FALSE.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1 || !IsWindow(hwnd)) {
        DestroyWindow(hwnd);
        return fail("the window procedure refused WM_CREATE");
    }
    if (style & WS_VISIBLE)
        ShowWindow(hwnd, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    set_window_error("");
    return hwnd;
}

HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu,
                          instance, param);
}

BOOL DestroyWindow(HWND hwnd)
{
    WindowRecord* window = find_window(hwnd);
    if (window == nullptr || window->destroying)
        return FALSE;
    // Makes a second DestroyWindow for this handle, say from its own WM_DESTROY handler, return at
    // once instead of recursing.
    window->destroying = true;
    if (window->visible) {
        window->visible = false;
        port::the_screen().show_window(hwnd, port::NativeShow::hide);
    }
    // A copy, because each child erases itself from the parent's list as it goes, which would
    // upset a loop over the list itself.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
        DestroyWindow(child);
    forget_focus(hwnd);
    kill_window_timers(hwnd);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    window = find_window(hwnd);  // the procedures above may have changed the table
    if (WindowRecord* parent = find_window(window->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
    port::the_screen().keep_awake(hwnd, false);
    port::the_screen().destroy_window(hwnd);
    forget_control_state(hwnd);
    remove_window(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return find_window(hwnd) != nullptr; }

HWND GetParent(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window ? window->parent : nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    const WindowRecord* window = find_window(hwnd);
    return window ? window->id : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    const WindowRecord* window = find_window(parent);
    if (window == nullptr)
        return nullptr;
    // Looks at direct children only, in order of creation, so the first of several with the same
    // id wins. The id is masked as at creation: -1 finds a child stored as 0xFFFF.
    for (HWND child : window->children) {
        const WindowRecord* record = find_window(child);
        if (record && record->id == (id & 0xFFFF))
            return child;
    }
    return nullptr;
}

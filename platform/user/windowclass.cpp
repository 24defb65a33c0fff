/*
 * Registered window classes sit in one process-wide list of shared records, searched front to back
 * by name. Registration copies the caller's structure and its strings into a new record, so the
 * caller may free its own strings afterwards. Lookup hands out shared ownership, which lets a
 * record outlive its removal from the list.
 */
#include "platform/user/windowclass.h"

#include <strings.h>

#include <vector>

namespace winuser {
namespace {

std::vector<std::shared_ptr<WindowClass>>& classes()
{
    static std::vector<std::shared_ptr<WindowClass>> registered;
    return registered;
}

auto find_position(LPCSTR name)
{
    auto& all = classes();
    auto it = all.begin();
    while (it != all.end() && strcasecmp((*it)->name.c_str(), name) != 0)
        ++it;
    return it;
}

// The integer test comes before *name, since a small integer cast to a pointer must not be read as
// text.
bool usable_name(LPCSTR name) { return name != nullptr && !IS_INTRESOURCE(name) && *name; }

}  // namespace

std::shared_ptr<const WindowClass> find_window_class(LPCSTR name)
{
    if (!usable_name(name))
        return nullptr;
    auto it = find_position(name);
    return it == classes().end() ? nullptr : *it;
}

}  // namespace winuser

using winuser::WindowClass;

WORD RegisterClass(const WNDCLASS* wc)
{
    if (wc == nullptr || wc->lpfnWndProc == nullptr || !winuser::usable_name(wc->lpszClassName))
        return 0;
    if (winuser::find_window_class(wc->lpszClassName))
        return 0;
    if (wc->cbWndExtra < 0 || wc->cbWndExtra > 4096 || wc->cbClsExtra < 0)
        return 0;
    auto record = std::make_shared<WindowClass>();
    record->info = *wc;
    record->name = wc->lpszClassName;
    const bool named_menu = wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName);
    if (named_menu)
        record->menu_name = wc->lpszMenuName;
    // The pointers are redirected once both strings are in place. The record must not be copied
    // later: a copy's info would still point into the first record's strings.
    record->info.lpszClassName = record->name.c_str();
    if (named_menu)
        record->info.lpszMenuName = record->menu_name.c_str();
    winuser::classes().push_back(record);
    static WORD next_atom = 0xC000;  // the old system's range of string atoms
    // Stays at 0xFFFF once reached instead of wrapping to 0, which means failure.
    return next_atom == 0xFFFF ? next_atom : next_atom++;
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE)
{
    if (!winuser::usable_name(class_name))
        return FALSE;
    auto it = winuser::find_position(class_name);
    if (it == winuser::classes().end())
        return FALSE;
    winuser::classes().erase(it);  // windows of the class keep their own reference
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR class_name, WNDCLASS* wc)
{
    auto found = winuser::find_window_class(class_name);
    if (!found || wc == nullptr)
        return FALSE;
    *wc = found->info;
    return TRUE;
}

/*
 * Keeps each dialog's record inside its window's record, so a window is a dialog just while that
 * slot is filled. Pointers from find_dialog go stale once the record is removed.
 */
#include "platform/user/dialogstate.h"

#include "platform/user/windowtable.h"

namespace winuser {

DialogRecord* find_dialog(HWND dialog)
{
    WindowRecord* window = find_window(dialog);
    return window != nullptr && window->dialog ? &*window->dialog : nullptr;
}

void add_dialog(HWND dialog, DialogRecord record)
{
    if (WindowRecord* window = find_window(dialog))
        window->dialog = std::move(record);
}

void remove_dialog(HWND dialog)
{
    if (WindowRecord* window = find_window(dialog))
        window->dialog.reset();
}

HWND dialog_of(HWND hwnd)
{
    // Starts at `hwnd` itself, so the innermost dialog wins.
    for (HWND at = hwnd; at != nullptr; at = GetParent(at)) {
        if (find_dialog(at) != nullptr)
            return at;
    }
    return nullptr;
}

}  // namespace winuser

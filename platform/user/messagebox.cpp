#include "platform/user/messagebox.h"

#include "platform/user/port/screen.h"
#include "platform/user/window.h"

#include <algorithm>

namespace {

// The buttons of each MB_ type, left to right, as the old box laid them out.
const std::vector<MessageBoxButton>* buttons_of(UINT type)
{
    static const std::vector<MessageBoxButton> sets[] = {
        {{"OK", IDOK}},
        {{"OK", IDOK}, {"Cancel", IDCANCEL}},
        {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}},
        {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}},
        {{"&Yes", IDYES}, {"&No", IDNO}},
        {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}},
    };
    const UINT index = type & MB_TYPEMASK;
    return index < std::size(sets) ? &sets[index] : nullptr;
}

MessageBoxIcon icon_of(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return MessageBoxIcon::stop;
    case MB_ICONQUESTION: return MessageBoxIcon::question;
    case MB_ICONEXCLAMATION: return MessageBoxIcon::exclamation;
    case MB_ICONASTERISK: return MessageBoxIcon::information;
    default: return MessageBoxIcon::none;
    }
}

// What Escape and the close box choose: Cancel, or the only button; 0 when nothing.
int escape_choice(const std::vector<MessageBoxButton>& buttons)
{
    if (buttons.size() == 1)
        return buttons.front().id;
    const bool has_cancel = std::any_of(buttons.begin(), buttons.end(),
                                        [](const MessageBoxButton& b) { return b.id == IDCANCEL; });
    return has_cancel ? IDCANCEL : 0;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const std::vector<MessageBoxButton>* buttons = buttons_of(type);
    if (buttons == nullptr)
        return 0;
    MessageBoxSpec spec;
    spec.owner = IsWindow(owner) ? owner : nullptr;
    spec.caption = caption != nullptr ? caption : "Error";
    spec.text = text != nullptr ? text : "";
    spec.icon = icon_of(type);
    spec.buttons = *buttons;
    spec.default_index = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons->size() - 1);
    spec.escape_id = escape_choice(*buttons);
    // The owner takes no input while the box is up, as with any modal dialog, and gets its
    // focus back afterwards: a dialog's OK pressed again with Enter, say.
    const bool owner_was_enabled = spec.owner != nullptr && IsWindowEnabled(spec.owner);
    const HWND focus = GetFocus();
    if (owner_was_enabled)
        EnableWindow(spec.owner, FALSE);
    const int chosen = port::the_screen().message_box(spec);
    if (owner_was_enabled)
        EnableWindow(spec.owner, TRUE);
    if (focus != nullptr && IsWindow(focus))
        SetFocus(focus);
    return chosen;
}

#include "platform/user/dialogstate.h"

#include <map>

namespace winuser {
namespace {

std::map<HWND, DialogRecord>& dialogs()
{
    static std::map<HWND, DialogRecord> live;
    return live;
}

}  // namespace

DialogRecord* find_dialog(HWND dialog)
{
    auto found = dialogs().find(dialog);
    if (found == dialogs().end())
        return nullptr;
    if (!IsWindow(dialog)) {  // went without telling us
        dialogs().erase(found);
        return nullptr;
    }
    return &found->second;
}

void add_dialog(HWND dialog, DialogRecord record) { dialogs()[dialog] = std::move(record); }

void remove_dialog(HWND dialog) { dialogs().erase(dialog); }

HWND dialog_of(HWND hwnd)
{
    for (HWND at = hwnd; at != nullptr; at = GetParent(at)) {
        if (find_dialog(at) != nullptr)
            return at;
    }
    return nullptr;
}

}  // namespace winuser

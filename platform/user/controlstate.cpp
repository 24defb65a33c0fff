#include "platform/user/control.h"

#include "platform/user/controls.h"
#include "platform/user/port/screen.h"

#include <strings.h>

#include <unordered_map>

namespace winuser {
namespace {

// Node-based: a state keeps its address while others come and go (the screen holds it).
std::unordered_map<HWND, port::ControlState>& states()
{
    static std::unordered_map<HWND, port::ControlState> table;
    return table;
}

bool kind_of(const char* class_name, DWORD style, port::ControlKind* kind)
{
    struct Entry {
        const char* name;
        port::ControlKind kind;
    };
    static const Entry entries[] = {
        {"BUTTON", port::ControlKind::push_button}, {"LISTBOX", port::ControlKind::list_box},
        {"EDIT", port::ControlKind::edit},          {"STATIC", port::ControlKind::label},
        {"BorBtn", port::ControlKind::push_button},
    };
    for (const Entry& entry : entries) {
        if (class_name != nullptr && strcasecmp(class_name, entry.name) == 0) {
            *kind = entry.kind;
            if (strcasecmp(entry.name, "BorBtn") == 0 && (style & BBS_BITMAP))
                *kind = port::ControlKind::picture;
            return true;
        }
    }
    return false;
}

}  // namespace

const port::ControlState* make_control_state(HWND control, const char* class_name, DWORD style,
                                             const char* text)
{
    port::ControlKind kind{};
    if (!kind_of(class_name, style, &kind))
        return nullptr;
    port::ControlState& state = states()[control];
    state = port::ControlState{};
    state.kind = kind;
    if (kind == port::ControlKind::edit)
        state.edit.text = text ? text : "";
    else
        state.text = text ? text : "";
    state.list.sorted = (style & LBS_SORT) != 0;
    state.list.notify = (style & LBS_NOTIFY) != 0;
    state.button.is_default = kind == port::ControlKind::push_button
                              && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return &state;
}

port::ControlState* control_state(HWND control)
{
    auto found = states().find(control);
    return found == states().end() ? nullptr : &found->second;
}

void forget_control_state(HWND control) { states().erase(control); }

void show_change(HWND control, port::ControlChange what, int index)
{
    if (const port::ControlState* state = control_state(control))
        port::the_screen().update_control(control, *state, port::ControlUpdate{what, index});
}

}  // namespace winuser

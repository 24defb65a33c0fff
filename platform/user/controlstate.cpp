/*
 * Keeps the state of each control inside its window's record and passes changes on to the screen.
 * make_control_state fills it from the class name, style and text; the other functions reach it
 * through the window table, and do nothing or give null when there is no record or no state.
 */
#include "platform/user/control.h"

#include "platform/user/controls.h"
#include "platform/user/port/screen.h"
#include "platform/user/windowtable.h"

#include <strings.h>


namespace winuser {
namespace {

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
            // The bit counts for "BorBtn" only; other classes keep their kind whatever the style
            // holds.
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
    WindowRecord* window = find_window(control);
    if (window == nullptr)
        return nullptr;
    // Its own allocation: the state keeps its address (the screen holds it) for its life.
    window->control = std::make_unique<port::ControlState>();
    port::ControlState& state = *window->control;
    state.kind = kind;
    // An edit's text goes to edit.text and not to state.text, so code that reads a control's text
    // has to look at the kind first.
    if (kind == port::ControlKind::edit)
        state.edit.text = text ? text : "";
    else
        state.text = text ? text : "";
    // These bits are read whatever the kind, and their numbers are shared: ES_RIGHT is 0x0002 like
    // LBS_SORT. The list fields therefore mean something only for a list box.
    state.list.sorted = (style & LBS_SORT) != 0;
    state.list.notify = (style & LBS_NOTIFY) != 0;
    state.button.is_default = kind == port::ControlKind::push_button
                              && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return &state;
}

port::ControlState* control_state(HWND control)
{
    WindowRecord* window = find_window(control);
    return window != nullptr ? window->control.get() : nullptr;
}

// Destroys the state, so pointers got from control_state or make_control_state must not be used
// afterwards.
void forget_control_state(HWND control)
{
    if (WindowRecord* window = find_window(control))
        window->control.reset();
}

void show_change(HWND control, port::ControlChange what, int index)
{
    if (const port::ControlState* state = control_state(control))
        port::the_screen().update_control(control, *state, port::ControlUpdate{what, index});
}

}  // namespace winuser

// What a control shows, as the window layer keeps it: the state a screen draws.
// Provides: ControlKind, ListBoxState, EditState, ButtonState, ControlState, ControlChange.
// Not provided: the rules that change the state (platform/user/listbox.cpp, edit.cpp,
//   dialogdefault.cpp); the screen never changes it, it reports input instead.
#pragma once

#include <string>
#include <vector>

namespace port {

enum class ControlKind { push_button, list_box, edit, label, picture };

struct ListBoxState {
    std::vector<std::string> rows;  // the program's exact bytes
    int selection = -1;             // -1: no row is selected
    int top = 0;                    // the first row in view
    bool sorted = false;            // LBS_SORT
    bool notify = false;            // LBS_NOTIFY
    bool in_order = true;           // no row is less than the one before it
};

struct EditState {
    std::string text;
    int limit = 0;                  // 0: the largest a single-line field takes
    int selection_start = 0;        // bytes; start == end is the caret
    int selection_end = 0;
};

struct ButtonState {
    bool is_default = false;        // drawn as the default push button; Enter presses it
};

struct ControlState {
    ControlKind kind = ControlKind::label;
    std::string text;               // a button's or label's caption
    ListBoxState list;
    EditState edit;
    ButtonState button;
};

// What an update of a control changed, so that a screen redraws no more than it must.
enum class ControlChange {
    text,          // the caption, or an edit's text and selection
    rows_reset,    // every row went
    row_appended,  // `index` is the new last row (appends may be shown in batches)
    row_inserted,  // at `index`
    row_removed,   // at `index`
    selection,     // a list's selection and top row, or an edit's selection
    top,           // a list's top row
    limit,         // an edit's limit
    default_state, // a button's default emphasis
};

struct ControlUpdate {
    ControlChange what;
    int index = 0;
};

}  // namespace port

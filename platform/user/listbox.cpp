/*
 * Runs the list box control: listbox_proc answers window messages, while the functions after it
 * take the user's keys and clicks. Both sides work on the same ListBoxState through the rules in
 * listrules.h and then tell the screen what changed. LBN_SELCHANGE and LBN_DBLCLK come only from
 * user input, and only when the list's notify flag is set; a selection made by message is not
 * reported to the parent.
 */
#include "platform/user/control.h"
#include "platform/user/controls.h"
#include "platform/user/listheight.h"
#include "platform/user/listrules.h"
#include "platform/user/port/screen.h"
#include "platform/user/windowtable.h"

#include <cstring>

namespace winuser {
namespace {

using port::ControlChange;

// The signed step lets a WPARAM of -1 arrive as -1, which LB_SETCURSEL takes as no selection and
// LB_INSERTSTRING as the end of the list.
int index_of(WPARAM wparam) { return static_cast<int>(static_cast<std::intptr_t>(wparam)); }

port::ControlState* list_state(HWND control)
{
    port::ControlState* state = control_state(control);
    return state != nullptr && state->kind == port::ControlKind::list_box ? state : nullptr;
}

port::ListBoxState* list_of(HWND control)
{
    port::ControlState* state = list_state(control);
    return state != nullptr ? &state->list : nullptr;
}

bool has_row(const port::ListBoxState& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.rows.size());
}

// The hot path of filling a list: one row in, one update out, no further look-ups.
LRESULT insert(HWND control, port::ControlState& state, int index, LPARAM lparam, bool adding)
{
    port::ListBoxState& list = state.list;
    const char* text = reinterpret_cast<const char*>(lparam);
    std::string row = text ? text : "";
    // The position is negative only for an LB_INSERTSTRING index below -1 or past the end; the
    // list is then left unchanged.
    const int position = list_insert_position(list, index, row, adding);
    if (position < 0)
        return LB_ERR;
    // Both values are taken before list_insert, which grows the list and moves the selection along
    // with its row. With 4 rows, position 4 is an append; with row 2 selected, inserting at 1
    // makes the selection 3, and that needs the second update.
    const int selected = list.selection;
    const bool at_end = position == static_cast<int>(list.rows.size());
    list_insert(list, position, std::move(row));
    port::the_screen().update_control(
        control, state,
        port::ControlUpdate{at_end ? ControlChange::row_appended : ControlChange::row_inserted,
                            position});
    if (list.selection != selected)
        show_change(control, ControlChange::selection);
    return position;
}

LRESULT remove(HWND control, port::ListBoxState& list, int index)
{
    if (!has_row(list, index))
        return LB_ERR;
    list_remove(list, index);
    show_change(control, ControlChange::row_removed, index);
    // Removing the selected row clears the selection, and removing one above it lowers its index,
    // so the selection is shown again after the row has gone.
    show_change(control, ControlChange::selection);
    return static_cast<LRESULT>(list.rows.size());
}

// Shared by messages and user input, so it does not notify the parent; the callers that act for
// the user do that afterwards. Row -1 clears the selection and leaves the scroll position alone.
void select(HWND control, port::ListBoxState& list, int row)
{
    list.selection = row;
    list_bring_into_view(list, row, port::the_screen().list_page_rows(control));
    show_change(control, ControlChange::selection);
}

// LB_GETTEXT: the row with its zero; the buffer must hold LB_GETTEXTLEN + 1 bytes.
LRESULT get_text(const port::ListBoxState& list, int index, char* buffer)
{
    if (buffer == nullptr || !has_row(list, index))
        return LB_ERR;
    const std::string& text = list.rows[static_cast<std::size_t>(index)];
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT set_selection(HWND control, port::ListBoxState& list, int index)
{
    if (index != -1 && !has_row(list, index))
        return LB_ERR;
    select(control, list, index);
    return index == -1 ? LB_ERR : index;  // clearing the selection answers LB_ERR too
}

// The handler runs the parent's code, which may change or destroy the list, so callers send the
// notice after their own work on the state is done.
void notify_if_asked(HWND control, const port::ListBoxState& list, WORD code)
{
    if (list.notify)
        notify_parent(control, code);
}

}  // namespace

LRESULT CALLBACK listbox_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    port::ControlState* state = list_state(control);
    if (state == nullptr)
        return control_default(control, message, wparam, lparam);
    port::ListBoxState* list = &state->list;
    const int index = index_of(wparam);
    switch (message) {
    case LB_ADDSTRING: return insert(control, *state, -1, lparam, true);
    case LB_INSERTSTRING: return insert(control, *state, index, lparam, false);
    case LB_DELETESTRING: return remove(control, *list, index);
    case LB_RESETCONTENT:
        list_reset(*list);
        show_change(control, ControlChange::rows_reset);
        return 0;
    case LB_GETCOUNT: return static_cast<LRESULT>(list->rows.size());
    case LB_GETTEXT: return get_text(*list, index, reinterpret_cast<char*>(lparam));
    case LB_GETTEXTLEN:
        return has_row(*list, index)
            ? static_cast<LRESULT>(list->rows[static_cast<std::size_t>(index)].size()) : LB_ERR;
    case LB_GETCURSEL: return list->selection < 0 ? LB_ERR : list->selection;
    case LB_SETCURSEL: return set_selection(control, *list, index);
    case LB_GETTOPINDEX: return list->top;
    case LB_SETTOPINDEX:
        if (!has_row(*list, index))
            return LB_ERR;
        list->top = index;
        show_change(control, ControlChange::top);
        return 0;
    // The height is adjusted first, and the message then still goes on to control_default.
    case WM_CREATE:
    case WM_SIZE:
        keep_integral_height(control);
        break;
    case WM_SETFOCUS: notify_parent(control, LBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notify_parent(control, LBN_KILLFOCUS); return 0;
    default: break;
    }
    return control_default(control, message, wparam, lparam);
}

bool list_key(HWND control, int virtual_key)
{
    port::ListBoxState* list = list_of(control);
    if (list == nullptr)
        return false;
    const int row = list_key_row(*list, virtual_key, port::the_screen().list_page_rows(control));
    if (row < 0)
        return list->rows.empty();  // an empty list still takes its keys
    // Compared before select overwrites the selection. Up on row 0 stays at row 0: the row is
    // brought into view again, but no LBN_SELCHANGE goes out.
    const bool moved = row != list->selection;
    select(control, *list, row);
    if (moved)
        notify_if_asked(control, *list, LBN_SELCHANGE);
    return true;
}

bool list_char(HWND control, char typed)
{
    port::ListBoxState* list = list_of(control);
    if (list == nullptr)
        return false;
    const int row = list_char_row(*list, typed);
    // When the selected row is the only match, nothing changes and nothing is sent. The character
    // counts as taken even when no row matches.
    if (row >= 0 && row != list->selection) {
        select(control, *list, row);
        notify_if_asked(control, *list, LBN_SELCHANGE);
    }
    return true;
}

bool list_enter(HWND control)
{
    const WindowRecord* window = find_window(control);
    port::ListBoxState* list = list_of(control);
    // Enter stands for a double click in directory lists only; in any other list, false tells the
    // caller that the key was not taken. A directory list takes it even with no row selected, but
    // then sends nothing.
    if (window == nullptr || list == nullptr || !window->directory_list)
        return false;
    if (has_row(*list, list->selection))
        notify_if_asked(control, *list, LBN_DBLCLK);
    return true;
}

void list_click(HWND control, int row, bool double_click)
{
    port::ListBoxState* list = list_of(control);
    if (list == nullptr || !has_row(*list, row))
        return;
    select(control, *list, row);
    // A click on a row reports a selection change even when it was already selected; the
    // second press of a double click is such a click too, then the double click.
    notify_if_asked(control, *list, LBN_SELCHANGE);
    // The parent may have destroyed the control while handling LBN_SELCHANGE, so the window is
    // checked and its state looked up afresh before the second notice.
    if (double_click && IsWindow(control))
        notify_if_asked(control, *list_of(control), LBN_DBLCLK);
}

}  // namespace winuser

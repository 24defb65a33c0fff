/*
 * Runs a single-line edit control on its EditState: edit_proc answers window messages, and
 * edit_input takes in a whole new text and selection. Changes made by message update the state
 * first and then call show_change, without an EN_CHANGE; edit_input does the reverse, telling the
 * parent and not calling show_change. Every change keeps 0 <= selection_start <= selection_end <=
 * text length, which replace_selection relies on when it cuts the text.
 */
#include "platform/user/control.h"
#include "platform/user/controls.h"

#include <algorithm>
#include <cstring>

namespace winuser {
namespace {

using port::ControlChange;

constexpr int largest_text = 30000;  // what a single-line field holds without a limit

port::EditState* edit_of(HWND control)
{
    port::ControlState* state = control_state(control);
    return state != nullptr && state->kind == port::ControlKind::edit ? &state->edit : nullptr;
}

int length_of(const port::EditState& edit) { return static_cast<int>(edit.text.size()); }
// A limit of 0 means that none is set, so largest_text applies.
int limit_of(const port::EditState& edit) { return edit.limit > 0 ? edit.limit : largest_text; }

// EM_GETLINE: the buffer's first word holds its size; the line is copied without a zero.
LRESULT get_line(const port::EditState& edit, char* buffer)
{
    if (buffer == nullptr)
        return 0;
    // The size is read before the text overwrites it, and through memcpy because the buffer need
    // not be aligned for a WORD. A size of 10 and a text of 25 characters copy 10 characters and
    // answer 10.
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const std::size_t count = std::min<std::size_t>(edit.text.size(), size);
    std::memcpy(buffer, edit.text.data(), count);
    return static_cast<LRESULT>(count);
}

// Selects start..end-1; an end of -1 (or past the text) is the end of the text.
void select(HWND control, port::EditState& edit, int start, int end)
{
    const int length = length_of(edit);
    start = std::clamp(start, 0, length);
    // start is clamped first so that end can be raised to it: in a text of 8 characters, 5 and 2
    // give an empty selection at 5, while 0 and -1 select everything.
    end = (end < 0 || end > length) ? length : std::max(end, start);
    edit.selection_start = start;
    edit.selection_end = end;
    show_change(control, ControlChange::selection);
}

// The selection gives way to `text`, cut to what the limit leaves room for; the caret follows.
void replace_selection(HWND control, port::EditState& edit, const char* text)
{
    std::string inserted = text ? text : "";
    // With a limit of 10 and 3 of 8 characters selected, 5 are kept and up to 5 may come in. The
    // max with 0 matters when the text is already over the limit: a negative room would turn into
    // a huge size_t and cut nothing.
    const int kept = length_of(edit) - (edit.selection_end - edit.selection_start);
    inserted.resize(std::min<std::size_t>(inserted.size(),
                                          static_cast<std::size_t>(std::max(limit_of(edit) - kept, 0))));
    edit.text.replace(static_cast<std::size_t>(edit.selection_start),
                      static_cast<std::size_t>(edit.selection_end - edit.selection_start), inserted);
    edit.selection_start += static_cast<int>(inserted.size());
    edit.selection_end = edit.selection_start;
    show_change(control, ControlChange::text);
}

void set_text(HWND control, port::EditState& edit, const char* text)
{
    // The limit is not applied here, so a text set this way may be longer. The selection goes back
    // to 0 because the old offsets could lie past the new end.
    edit.text = text ? text : "";
    edit.selection_start = edit.selection_end = 0;
    show_change(control, ControlChange::text);
}

}  // namespace

LRESULT CALLBACK edit_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    port::EditState* edit = edit_of(control);
    if (edit == nullptr)
        return control_default(control, message, wparam, lparam);
    switch (message) {
    case WM_SETTEXT:
        set_text(control, *edit, reinterpret_cast<const char*>(lparam));
        return DefWindowProc(control, message, wparam, lparam);
    case WM_GETTEXT:
        return copy_text_out(edit->text, reinterpret_cast<char*>(lparam),
                             static_cast<std::size_t>(wparam));
    case WM_GETTEXTLENGTH:
    case EM_LINELENGTH: return length_of(*edit);
    case EM_LIMITTEXT:
        // The mask keeps the value non-negative as an int, so -1 asks for the largest limit and
        // not for 0. Text already in the field is not cut.
        edit->limit = std::clamp(static_cast<int>(wparam & 0x7FFFFFFF), 0, largest_text);
        show_change(control, ControlChange::limit);
        return 0;
    case EM_REPLACESEL:
        replace_selection(control, *edit, reinterpret_cast<const char*>(lparam));
        return 0;
    case EM_GETLINE: return get_line(*edit, reinterpret_cast<char*>(lparam));
    case EM_GETLINECOUNT: return 1;
    case EM_GETSEL:
        return MAKELONG(static_cast<WORD>(edit->selection_start), static_cast<WORD>(edit->selection_end));
    case EM_SETSEL:  // start in the low word, end in the high word; -1 is the end of the text
        // The casts to short turn 0xFFFF into -1, so a start of -1 clamps to 0, where 65535 would
        // clamp to the end of the text.
        select(control, *edit, static_cast<short>(LOWORD(static_cast<DWORD>(lparam))),
               static_cast<short>(HIWORD(static_cast<DWORD>(lparam))));
        return 0;
    case WM_SETFOCUS: notify_parent(control, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notify_parent(control, EN_KILLFOCUS); return 0;
    default: break;
    }
    return control_default(control, message, wparam, lparam);
}

void edit_input(HWND control, const std::string& text, int selection_start, int selection_end)
{
    port::EditState* edit = edit_of(control);
    if (edit == nullptr)
        return;
    // Compared before the text is overwritten, so a mere move of the selection sends no EN_CHANGE.
    // The notice goes out last, when a parent that asks for the text gets the new one.
    const bool changed = edit->text != text;
    edit->text = text;
    const int length = length_of(*edit);
    edit->selection_start = std::clamp(selection_start, 0, length);
    edit->selection_end = std::clamp(selection_end, edit->selection_start, length);
    if (changed)
        notify_parent(control, EN_CHANGE);
}

}  // namespace winuser

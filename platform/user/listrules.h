// The list box's rules over its state: where rows go, what a delete does to the selection,
// which row a key selects, which rows are in view.
// Provides: list_insert_position, list_insert, list_remove, list_reset, list_key_row,
//   list_char_row, list_bring_into_view.
// Not provided: messages and notifications (listbox.cpp), drawing (the screen).
#pragma once

#include "platform/user/port/controlstate.h"

#include <string>

namespace winuser {

// Where a new row goes: `index` (-1: the end) for LB_INSERTSTRING, or for LB_ADDSTRING the end
// of an unsorted list and, in a sorted one, before the first row greater in unsigned byte
// order. -1 when `index` lies past the end.
int list_insert_position(const port::ListBoxState& list, int index, const std::string& text,
                         bool adding);

// Inserts at a position from list_insert_position. A row inserted at or before the selected
// one moves the selection with its row.
void list_insert(port::ListBoxState& list, int position, std::string text);

// Removes row `index` (checked by the caller). Deleting the selected row leaves no row
// selected; the rows after it keep theirs.
void list_remove(port::ListBoxState& list, int index);

// Empty, nothing selected, shown from the first row.
void list_reset(port::ListBoxState& list);

// The row a navigation key selects (arrows, Home, End, Page Up / Down), given `page` whole
// rows in view; -1 for a key that selects nothing or an empty list.
int list_key_row(const port::ListBoxState& list, int virtual_key, int page);

// The row a typed character selects: the next row after the selected one (wrapping round)
// whose text starts with that character, ignoring ASCII letter case; -1 when none does.
int list_char_row(const port::ListBoxState& list, char typed);

// Moves the top row as little as needed for `row` to be among the `page` rows in view.
void list_bring_into_view(port::ListBoxState& list, int row, int page);

}  // namespace winuser

/*
 * Holds the list box's rules as functions on a ListBoxState, with no window or screen calls:
 * callers check indexes first and report changes afterwards. A selection of -1 means none. The
 * in_order flag says that the rows are known to be in byte order, which lets a sorted list find
 * its insertion point by binary search.
 */
#include "platform/user/listrules.h"

#include "platform/user/vkeys.h"

#include <algorithm>

namespace winuser {

int list_insert_position(const port::ListBoxState& list, int index, const std::string& text,
                         bool adding)
{
    const auto& rows = list.rows;
    const int count = static_cast<int>(rows.size());
    // An insertion by index ignores sorting. With 3 rows, 3 and -1 both mean the end, and 4 is
    // refused with -1.
    if (!adding)
        return index == -1 ? count : (index < -1 || index > count ? -1 : index);
    // Both searches below find the first row greater than the text, so equal rows stay in order of
    // arrival. The binary search is valid only while the rows are ordered; once an insertion by
    // index has broken that, the linear one takes over.
    if (!list.sorted)
        return count;
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    const auto greater = list.in_order
        ? std::upper_bound(rows.begin(), rows.end(), text)
        : std::find_if(rows.begin(), rows.end(), [&](const std::string& row) { return row > text; });
    return static_cast<int>(greater - rows.begin());
}

void list_insert(port::ListBoxState& list, int position, std::string text)
{
    auto& rows = list.rows;
    const auto at = rows.begin() + position;
    // Worked out before the insertion, which invalidates the iterator and uses up the text.
    // Checking the two neighbours is enough, as the other rows were in order already. Once false,
    // the flag stays false until list_reset, even if the misplaced row is removed.
    list.in_order = list.in_order && (at == rows.begin() || *(at - 1) <= text)
                    && (at == rows.end() || text <= *at);
    rows.insert(at, std::move(text));
    // The selection follows its row, which has just moved down by one; -1 is below every position
    // and stays.
    if (list.selection >= position)
        ++list.selection;
}

void list_remove(port::ListBoxState& list, int index)
{
    list.rows.erase(list.rows.begin() + index);
    if (list.selection == index)
        list.selection = -1;
    else if (list.selection > index)
        --list.selection;
    const int count = static_cast<int>(list.rows.size());
    if (list.top >= count)
        list.top = std::max(count - 1, 0);
}

void list_reset(port::ListBoxState& list)
{
    list.rows.clear();
    list.selection = -1;
    list.top = 0;
    list.in_order = true;
}

int list_key_row(const port::ListBoxState& list, int virtual_key, int page)
{
    const int count = static_cast<int>(list.rows.size());
    if (count == 0)
        return -1;
    // A page of 8 gives a step of 7, so page up from row 10 lands on row 3. The max keeps the keys
    // moving when the page is 0 or 1.
    const int step = std::max(page - 1, 1);  // a page keeps one row of the last in view
    const int from = list.selection;
    int row = -1;
    switch (virtual_key) {
    case VK_UP:
    case VK_LEFT: row = from < 0 ? 0 : from - 1; break;
    case VK_DOWN:
    case VK_RIGHT: row = from < 0 ? 0 : from + 1; break;
    case VK_HOME: row = 0; break;
    case VK_END: row = count - 1; break;
    case VK_PRIOR: row = from < 0 ? 0 : from - step; break;
    case VK_NEXT: row = from < 0 ? 0 : from + step; break;
    default: return -1;
    }
    return std::clamp(row, 0, count - 1);
}

int list_char_row(const port::ListBoxState& list, char typed)
{
    const int count = static_cast<int>(list.rows.size());
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (int step = 1; step <= count; ++step) {
        // With 5 rows and row 3 selected the order is 4, 0, 1, 2, 3, so typing the same letter
        // again walks through the matches and tries the selected row last.
        const int row = (std::max(list.selection, -1) + step) % count;
        const std::string& text = list.rows[static_cast<std::size_t>(row)];
        if (!text.empty() && lower(text[0]) == lower(typed))
            return row;
    }
    return -1;
}

void list_bring_into_view(port::ListBoxState& list, int row, int page)
{
    if (row < 0)
        return;
    // The view moves only as far as it must: with top 0 and a page of 5, row 7 gives top 3 and
    // becomes the last row in view.
    page = std::max(page, 1);
    if (row < list.top)
        list.top = row;
    else if (row >= list.top + page)
        list.top = row - page + 1;
}

}  // namespace winuser

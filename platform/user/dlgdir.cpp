#include "platform/user/dlgdir.h"

#include "platform/dos/dosname.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/dlgdirlisting.h"
#include "platform/user/message.h"
#include "platform/user/windowtable.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Each directory list keeps the entries it was last filled with in its window's record, so
// that a selected row is read back by what it is rather than by its text (a folder may be
// named like a drive row).
void fill_list(HWND list, std::vector<DirListEntry> rows)
{
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const DirListEntry& row : rows)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(dir_list_text(row).c_str()));
    if (winuser::WindowRecord* window = winuser::find_window(list)) {
        window->dir_entries = std::move(rows);
        window->directory_list = true;
    }
}

std::string row_text(HWND list, int index)
{
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The entry behind row `index`: the one the list was filled with when the row still shows
// it, else what the text says.
DirListEntry entry_at(HWND list, int index)
{
    const std::string text = row_text(list, index);
    const winuser::WindowRecord* window = winuser::find_window(list);
    if (window != nullptr && index < static_cast<int>(window->dir_entries.size())) {
        const DirListEntry& entry = window->dir_entries[static_cast<std::size_t>(index)];
        if (dir_list_text(entry) == text)
            return entry;
    }
    return parse_dir_list_text(text);
}

std::optional<FolderRefusal>& last_refusal()
{
    static std::optional<FolderRefusal> refusal;
    return refusal;
}

}  // namespace

const std::optional<FolderRefusal>& dlg_dir_list_refusal() { return last_refusal(); }

int DlgDirList(HWND dialog, LPCSTR spec, int list_id, int static_id, UINT attributes)
{
    const char* text = spec ? spec : "*.*";
    last_refusal().reset();
    if (std::strlen(text) > dos::max_dos_path)
        return 0;
    HWND list = list_id != 0 ? GetDlgItem(dialog, list_id) : nullptr;
    if (list_id != 0 && list == nullptr)
        return 0;
    const auto parts = split_dir_spec(text);
    if (!parts)
        return 0;
    if ((last_refusal() = enter_spec_directory(*parts)))
        return 0;
    if (list != nullptr)
        fill_list(list, current_directory_rows(attributes));
    if (static_id != 0)
        SetDlgItemText(dialog, static_id, current_directory_text().c_str());
    return TRUE;
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_id)
{
    if (buffer == nullptr || size <= 0)
        return FALSE;
    buffer[0] = '\0';
    HWND list = GetDlgItem(dialog, list_id);
    const LRESULT selected = list ? SendMessage(list, LB_GETCURSEL, 0, 0) : LB_ERR;
    if (selected < 0)
        return FALSE;
    const DirListEntry entry = entry_at(list, static_cast<int>(selected));
    const std::string named = dir_select_text(entry);
    if (named.size() + 1 > static_cast<std::size_t>(size))
        return FALSE;  // refused whole, never cut
    std::memcpy(buffer, named.c_str(), named.size() + 1);
    return entry.kind == DirEntryKind::file ? FALSE : TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id)
{
    constexpr int dos_buffer = 260;
    return DlgDirSelectEx(dialog, buffer, dos_buffer, list_id);
}

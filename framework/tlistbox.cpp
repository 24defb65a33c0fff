/*
 * Wraps the list box messages one to a method, passing the control's own result back, so a
 * negative value means an error or no selection. GetSelString is the exception: it combines
 * several of them to give a copy bounded by the caller's buffer.
 */
#include "framework/tlistbox.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <cstring>
#include <string>

namespace {

LPARAM text_param(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }
// Widened with its sign, so that -1 reaches the control as -1, which appends on insertion and
// clears on selection.
WPARAM index_param(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }

}  // namespace

TListBox::TListBox(TWindowsObject* AParent, int ResourceId, HINSTANCE AModule)
    : TControl(AParent, ResourceId, AModule)
{
}

TListBox::TListBox(TWindowsObject* AParent, int AnId, int X, int Y, int W, int H, HINSTANCE AModule)
    : TControl(AParent, AnId, nullptr, X, Y, W, H, AModule)
{
    // With LBS_SORT, AddString puts a row at its sorted place, while InsertString puts it at the
    // given index without sorting.
    Attr.Style |= WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT;
}

int TListBox::AddString(LPCSTR AString)
{
    return static_cast<int>(SendMessage(HWindow, LB_ADDSTRING, 0, text_param(AString)));
}

int TListBox::InsertString(LPCSTR AString, int Index)
{
    return static_cast<int>(SendMessage(HWindow, LB_INSERTSTRING, index_param(Index), text_param(AString)));
}

int TListBox::DeleteString(int Index)
{
    return static_cast<int>(SendMessage(HWindow, LB_DELETESTRING, index_param(Index), 0));
}

void TListBox::ClearList() { SendMessage(HWindow, LB_RESETCONTENT, 0, 0); }

int TListBox::GetCount() { return static_cast<int>(SendMessage(HWindow, LB_GETCOUNT, 0, 0)); }

// LB_GETTEXT takes no buffer size, so AString must have room for GetStringLen(Index) + 1
// characters.
int TListBox::GetString(LPSTR AString, int Index)
{
    return static_cast<int>(SendMessage(HWindow, LB_GETTEXT, index_param(Index),
                                        reinterpret_cast<LPARAM>(AString)));
}

int TListBox::GetStringLen(int Index)
{
    return static_cast<int>(SendMessage(HWindow, LB_GETTEXTLEN, index_param(Index), 0));
}

int TListBox::GetSelIndex() { return static_cast<int>(SendMessage(HWindow, LB_GETCURSEL, 0, 0)); }

int TListBox::SetSelIndex(int Index)
{
    return static_cast<int>(SendMessage(HWindow, LB_SETCURSEL, index_param(Index), 0));
}

int TListBox::GetSelString(LPSTR AString, int MaxChars)
{
    const int index = GetSelIndex();
    if (index < 0)
        return -1;
    const int length = GetStringLen(index);
    if (length < 0 || AString == nullptr || MaxChars < 0)
        return -1;
    // The whole row is fetched into a buffer of its own size first, since the control would write
    // past a shorter AString.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetString(text.data(), index);
    // For the row "abcde", MaxChars 6 copies six bytes with the zero and returns 5; MaxChars 5
    // copies five without it and also returns 5. A result equal to MaxChars therefore means no
    // terminator.
    if (length < MaxChars) {
        std::memcpy(AString, text.c_str(), static_cast<std::size_t>(length) + 1);
        return length;
    }
    // Cut (or exactly full): the zero has no room inside MaxChars, so none is written.
    std::memcpy(AString, text.data(), static_cast<std::size_t>(MaxChars));
    return MaxChars;
}

/*
 * Drives an edit control by sending messages to HWindow, so the text methods are of use only once
 * Create has bound or made the window.
 */
#include "framework/tedit.h"

#include "platform/user/controls.h"
#include "platform/user/message.h"

#include <algorithm>
#include <cstring>

TEdit::TEdit(TWindowsObject* AParent, int ResourceId, WORD ATextLen, HINSTANCE AModule)
    : TControl(AParent, ResourceId, AModule), TextLen(ATextLen)
{
}

void TEdit::SetupWindow()
{
    TControl::SetupWindow();
    // A TextLen of 11 limits the field to 10 characters. Zero sends no limit, which also keeps
    // TextLen - 1 from going negative.
    if (TextLen > 0)
        SendMessage(HWindow, EM_LIMITTEXT, static_cast<WPARAM>(TextLen - 1), 0);
}

void TEdit::Insert(LPCSTR AText)
{
    SendMessage(HWindow, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(AText));
}

int TEdit::GetText(LPSTR AString, int MaxChars) { return GetWindowText(HWindow, AString, MaxChars); }

void TEdit::SetText(LPCSTR AString) { SetWindowText(HWindow, AString); }

void TEdit::Clear() { SetWindowText(HWindow, ""); }

int TEdit::GetNumLines() { return static_cast<int>(SendMessage(HWindow, EM_GETLINECOUNT, 0, 0)); }

int TEdit::GetLineLength(int LineNumber)
{
    return static_cast<int>(SendMessage(HWindow, EM_LINELENGTH, static_cast<WPARAM>(LineNumber), 0));
}

BOOL TEdit::GetLine(LPSTR AString, int StrSize, int LineNumber)
{
    if (AString == nullptr || StrSize <= 0)
        return FALSE;
    // One byte cannot hold the WORD that EM_GETLINE reads from the buffer, so only the terminator
    // is stored and no message is sent for the text.
    if (StrSize == 1) {
        AString[0] = '\0';
        return GetLineLength(LineNumber) == 0;
    }
    // EM_GETLINE reads how much the buffer takes from its first word.
    const WORD room = static_cast<WORD>(std::min(StrSize - 1, 0xFFFF));
    std::memcpy(AString, &room, sizeof room);
    const LRESULT copied = SendMessage(HWindow, EM_GETLINE, static_cast<WPARAM>(LineNumber),
                                       reinterpret_cast<LPARAM>(AString));
    // EM_GETLINE adds no terminating zero. Clamping to room keeps the one written below inside the
    // buffer: with StrSize 10, room is 9 and the last index used is 9.
    const int count = static_cast<int>(std::clamp<LRESULT>(copied, 0, room));
    AString[count] = '\0';
    return GetLineLength(LineNumber) == count;
}

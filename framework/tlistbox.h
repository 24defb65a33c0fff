// The framework's list box object.
// Provides: TListBox.
// Not provided: multiple selection, item data.
#pragma once

#include "framework/tcontrol.h"

class TListBox : public TControl {
public:
    TListBox(TWindowsObject* AParent, int ResourceId, HINSTANCE AModule = 0);
    TListBox(TWindowsObject* AParent, int AnId, int X, int Y, int W, int H, HINSTANCE AModule = 0);

    LPCSTR GetClassName() override { return "LISTBOX"; }

    int AddString(LPCSTR AString);                // the new row's index, or a negative error
    int InsertString(LPCSTR AString, int Index);  // -1 appends
    int DeleteString(int Index);                  // the rows left, or -1
    void ClearList();
    int GetCount();
    int GetString(LPSTR AString, int Index);      // with its zero; the row's length, or -1
    int GetStringLen(int Index);
    int GetSelIndex();                            // -1 when no row is selected
    int SetSelIndex(int Index);                   // -1 clears the selection

    // -1 when no row is selected. Otherwise the selected row's text: a text shorter than
    // MaxChars is copied with its zero and its length returned; a longer one (or one of
    // exactly MaxChars, whose zero would not fit) has its first MaxChars characters copied,
    // without a zero, and MaxChars is returned.
    int GetSelString(LPSTR AString, int MaxChars);
};

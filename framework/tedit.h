// The framework's edit field object.
// Provides: TEdit.
// Not provided: multi-line editing beyond whole-text access, undo, clipboard operations.
#pragma once

#include "framework/tcontrol.h"

class TEdit : public TControl {
public:
    // ATextLen counts the terminating zero: the field takes ATextLen - 1 characters.
    TEdit(TWindowsObject* AParent, int ResourceId, WORD ATextLen, HINSTANCE AModule = 0);

    WORD TextLen;

    LPCSTR GetClassName() override { return "EDIT"; }
    void SetupWindow() override;  // applies the text limit

    void Insert(LPCSTR AText);    // replaces the selection (at the caret when none)
    int GetText(LPSTR AString, int MaxChars);  // at most MaxChars - 1, ended by a zero
    void SetText(LPCSTR AString);
    void Clear();
    int GetNumLines();
    int GetLineLength(int LineNumber);
    // The line's text (a single-line field has one: the whole text, whatever LineNumber),
    // ended by a zero and cut to StrSize - 1. TRUE when the whole line fitted.
    BOOL GetLine(LPSTR AString, int StrSize, int LineNumber);
};

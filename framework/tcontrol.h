// The framework's control objects: interface objects for the standard control classes.
// Provides: TControl.
// Not provided: owner-drawn controls.
//
// A control object constructed with a resource id is bound, when its dialog initialises, to
// the dialog's control of that id; one constructed with a position makes its own child window.
#pragma once

#include "framework/twindow.h"

class TControl : public TWindow {
public:
    // Bound to the parent dialog's control `ResourceId`.
    TControl(TWindowsObject* AParent, int ResourceId, HINSTANCE AModule = 0);
    // A child window of its own at X, Y (pixels of the parent's client area).
    TControl(TWindowsObject* AParent, int AnId, LPCSTR ATitle, int X, int Y, int W, int H,
             HINSTANCE AModule = 0);

    BOOL Register() override;  // the standard classes are the system's
    BOOL Create() override;    // binds or makes the window, then SetupWindow

protected:
    bool FromResource() const { return m_from_resource; }

private:
    bool m_from_resource;
};

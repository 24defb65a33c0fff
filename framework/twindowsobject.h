// The framework's interface object: a C++ object bound to one window while the window exists.
// Provides: TWindowsObject (binding, children, message dispatch through response tables,
//   closing), object_for.
// Not provided: menus, scrollers, the transfer mechanism, MDI.
#pragma once

#include "framework/responsetable.h"
#include "platform/user/window.h"

#include <vector>

class TApplication;

class TWindowsObject {
public:
    TWindowsObject(TWindowsObject* AParent, HINSTANCE AModule = 0);
    virtual ~TWindowsObject();
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;

    HWND HWindow = nullptr;
    LPSTR Title = nullptr;  // owned copy
    TWindowsObject* Parent;
    HINSTANCE hModule;
    int Status = 0;

    TApplication* GetApplication() const;
    void SetCaption(LPCSTR ATitle);

    virtual LPCSTR GetClassName();
    virtual void GetWindowClass(WNDCLASS& AWndClass);
    virtual BOOL Register();        // registers GetClassName's class unless it exists
    virtual BOOL Create() = 0;      // makes the window; FALSE when it cannot be made
    virtual BOOL CanClose();        // every child agrees
    virtual void CloseWindow();     // asks CanClose (the application's, for the main window)
    virtual void ShutDownWindow();  // destroys the window and deletes the object
    virtual void Destroy();
    virtual void Show(int ShowCmd);
    virtual void SetupWindow();

    virtual void DefWndProc(TMessage& Msg);       // the window's default processing
    virtual void DefCommandProc(TMessage& Msg);   // a command nobody responded to
    virtual void DefChildProc(TMessage& Msg);     // a child notification nobody responded to

    // Binds the object to an existing window (a dialog's control): messages to the window
    // reach the object's responses from then on, its default processing being the window's
    // previous procedure.
    void AttachHandle(HWND hwnd);
    void DetachHandle();

    // Children, in the order they were constructed; the object owns them.
    const std::vector<TWindowsObject*>& Children() const { return m_children; }
    TWindowsObject* ChildWithId(int Id) const;
    virtual int GetId() const { return 0; }

    // Runs the responses for one message (the framework's window procedure calls this).
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
    virtual bool DispatchResponse(UINT Key, TMessage& Msg);
    static const TResponseEntry<TWindowsObject> ResponseTable[];
    using TResponseClass = TWindowsObject;

protected:
    void WMClose(TMessage& Msg);
    void WMDestroy(TMessage& Msg);
    void WMNCDestroy(TMessage& Msg);

    WNDPROC DefaultProc = DefWindowProc;  // what DefWndProc calls

private:
    friend LRESULT CALLBACK StdWndProc(HWND, UINT, WPARAM, LPARAM);
    void Bind(HWND hwnd);
    void Unbind();
    void DispatchCommand(TMessage& Msg);

    std::vector<TWindowsObject*> m_children;
    bool m_subclassed = false;
};

// The framework's window procedure: the class procedure of framework windows.
LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The object bound to a window; null when none is.
TWindowsObject* object_for(HWND hwnd);

// Create() sets this just before the window is made, so the window's first messages reach
// the object before CreateWindow returns.
void set_creation_window(TWindowsObject* object);

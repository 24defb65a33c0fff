// The framework's application object: start-up, the main window, the message loop.
// Provides: TApplication, Application (the running application), EM_INVALIDMAINWINDOW.
// Not provided: accelerators, idle processing, modules other than the program's.
#pragma once

#include "framework/twindowsobject.h"
#include "platform/user/winmsg.h"

#include <cstdint>

constexpr std::int16_t EM_INVALIDMAINWINDOW = -3;  // the status when no main window can be made

class TApplication {
public:
    TApplication(LPCSTR AName, HINSTANCE AnInstance, HINSTANCE APrevInstance, LPSTR ACmdLine,
                 int ACmdShow);
    virtual ~TApplication();  // deletes MainWindow
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    LPCSTR Name;
    std::int16_t Status = 0;
    std::int16_t nCmdShow;
    TWindowsObject* MainWindow = nullptr;
    HINSTANCE hInstance;
    HINSTANCE hPrevInstance;
    LPSTR lpCmdLine;
    TWindowsObject* KBHandlerWnd = nullptr;  // the modeless dialog whose keyboard interface runs

    virtual void InitApplication();  // the first copy only; nothing by default
    virtual void InitInstance();     // InitMainWindow, then the main window made and shown
    virtual void InitMainWindow();   // a plain TWindow titled Name by default
    virtual void Run();
    virtual void MessageLoop();
    virtual BOOL CanClose();         // the main window's CanClose
    virtual BOOL ProcessAppMsg(MSG* Message);  // TRUE when the message was handled here
    virtual BOOL ProcessDlgMsg(MSG* Message);
    void SetKBHandler(TWindowsObject* AWindowsObject) { KBHandlerWnd = AWindowsObject; }

    // Makes the window of an object; on failure reports why, deletes it and gives null.
    TWindowsObject* MakeWindow(TWindowsObject* AWindowsObject);
};

extern TApplication* Application;

/*
 * Starts the program, runs its message loop and keeps its exit status. Run takes set-up, the main
 * window and the loop in that order, and a nonzero Status skips the steps after it. Window objects
 * look up the main window, the default module handle and the keyboard dialog through the global
 * Application, so one constructed before the application object gets no default module handle.
 */
#include "framework/tapplication.h"

#include "framework/twindow.h"
#include "platform/kernel/errorstream.h"
#include "platform/kernel/programname.h"
#include "platform/user/message.h"
#include "platform/user/msgfilter.h"

#include <string>

namespace {

// Messages begin with the program's own name when the entry point gave it, else the
// application's.
const char* speaker(LPCSTR name)
{
    if (const char* program = program_name())
        return program;
    return name ? name : "program";
}

}  // namespace

TApplication* Application = nullptr;

TApplication::TApplication(LPCSTR AName, HINSTANCE AnInstance, HINSTANCE APrevInstance,
                           LPSTR ACmdLine, int ACmdShow)
    : Name(AName), nCmdShow(static_cast<std::int16_t>(ACmdShow)), hInstance(AnInstance),
      hPrevInstance(APrevInstance), lpCmdLine(ACmdLine)
{
    Application = this;
}

TApplication::~TApplication()
{
    delete MainWindow;  // its destructor clears MainWindow
    MainWindow = nullptr;
    // Reset only after the delete above, because window destructors clear MainWindow and
    // KBHandlerWnd through Application. The test leaves the pointer alone when a later application
    // object has taken it over.
    if (Application == this)
        Application = nullptr;
}

void TApplication::InitApplication() {}

void TApplication::InitMainWindow() { MainWindow = new TWindow(nullptr, Name); }

void TApplication::InitInstance()
{
    InitMainWindow();
    if (MainWindow != nullptr && MainWindow->Create()) {
        MainWindow->Show(nCmdShow);
        return;
    }
    Status = EM_INVALIDMAINWINDOW;
    write_error_line(std::string(speaker(Name)) + ": the main window cannot be created: "
                     + (*window_error() ? window_error() : "its window class or template was refused"));
}

void TApplication::Run()
{
    if (hPrevInstance == nullptr)
        InitApplication();
    if (Status == 0)
        InitInstance();
    if (Status == 0)
        MessageLoop();
}

void TApplication::MessageLoop()
{
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        // A message the dialog filter has handled must not be translated and dispatched a second
        // time.
        if (!ProcessAppMsg(&message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // When the main window's destruction ended the loop, wParam is the Status it posted: a Status
    // of 2 set while running is still 2 here.
    Status = static_cast<std::int16_t>(message.wParam);
}

BOOL TApplication::CanClose() { return MainWindow ? MainWindow->CanClose() : TRUE; }

BOOL TApplication::ProcessAppMsg(MSG* Message) { return ProcessDlgMsg(Message); }

BOOL TApplication::ProcessDlgMsg(MSG* Message)
{
    if (KBHandlerWnd == nullptr || KBHandlerWnd->HWindow == nullptr)
        return FALSE;
    return run_message_filter(KBHandlerWnd->HWindow, Message);
}

TWindowsObject* TApplication::MakeWindow(TWindowsObject* AWindowsObject)
{
    if (AWindowsObject == nullptr)
        return nullptr;
    if (AWindowsObject->Create())
        return AWindowsObject;
    write_error_line(std::string(speaker(Name)) + ": a window cannot be created: " + window_error());
    // The object is consumed on failure, so after a null result the caller's own pointer to it is
    // dead.
    delete AWindowsObject;
    return nullptr;
}

// The show started as its entry point starts it, but without entering the message loop, for
// the tests and benchmarks that drive the window themselves.
#pragma once

#include "show/tavrinapp.h"
#include "show/tavrinframe.h"

#include "platform/user/timerqueue.h"
#include "platform/user/window.h"

#include <memory>

struct ShowRun {
    std::unique_ptr<TavrinApp> app;
    TavrinFrame* frame = nullptr;  // null until open(), or when no main window came of it
    HWND window = nullptr;         // the frame's window: the object may go before close()

    // Makes the application and its maximized main window.
    void open()
    {
        static char command_line[] = "";
        app = std::make_unique<TavrinApp>("Tavrin", reinterpret_cast<HINSTANCE>(1), nullptr,
                                          command_line, SW_SHOWNORMAL);
        app->nCmdShow = SW_SHOWMAXIMIZED;
        app->InitInstance();
        frame = static_cast<TavrinFrame*>(app->MainWindow);
        window = frame ? frame->HWindow : nullptr;
    }

    // Milliseconds until the show's timer falls due, or -1 when no timer runs.
    static long long timer_left()
    {
        const auto due = winuser::next_timer_due();
        return due ? *due - winuser::now_ms() : -1;
    }

    // Ends the window if it is still there, lets `pump` dispatch what that sent, and deletes
    // the application and with it the window object.
    void close(void (*pump)())
    {
        if (window && IsWindow(window))
            DestroyWindow(window);
        pump();
        app.reset();
        frame = nullptr;
        window = nullptr;
    }
};

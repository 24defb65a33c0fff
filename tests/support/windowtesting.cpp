/*
 * Lets a test run the message queue by hand, look at what a window has painted and record what its
 * procedure was sent. Waiting is polling: pending messages are dispatched, then the test's
 * condition is checked. The log and the optional handler are statics shared by all RecordingClass
 * objects, and creating one clears both.
 */
#include "support/windowtesting.h"

#include "platform/user/port/screen.h"
#include "platform/user/dialog.h"
#include "platform/user/screenevents.h"
#include "support/files.h"

#include <atomic>

namespace windowtesting {

void pump_pending()
{
    // One pass of the screen's events before the queue's own, so that what the screen
    // scheduled while the last batch ran (a view's delayed layout) is done when a test looks.
    port::the_screen().pump();
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is dropped, so code under test that posts it does not end the pumping.
        if (msg.message == WM_QUIT)
            continue;
        // IsDialogMessage wants the dialog itself, while a key message names the focused control,
        // so climb to the outermost window.
        HWND top = msg.hwnd;
        while (top != nullptr && GetParent(top) != nullptr)
            top = GetParent(top);
        if (top != nullptr && IsDialogMessage(top, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    return wait_until([&] {
        pump_pending();
        return done();
    }, timeout, std::chrono::milliseconds(1));
}

std::uint32_t surface_pixel(HWND hwnd, int x, int y)
{
    Surface surface{};
    if (!winuser::window_pixels(hwnd, &surface) || x < 0 || y < 0 || x >= surface.width
        || y >= surface.height)
        return 0xFFFFFFFF;
    // The stride counts pixels: with a stride of 100, (3, 2) is index 203. The mask clears the top
    // byte, so a real pixel cannot equal the error value 0xFFFFFFFF.
    return surface.pixels[static_cast<std::size_t>(y) * surface.stride + x] & 0x00FFFFFF;
}

namespace {

LRESULT recording_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    RecordingClass::log().push_back(Recorded{hwnd, message, wparam, lparam});
    if (RecordingClass::handler()) {
        const LRESULT result = RecordingClass::handler()(hwnd, message, wparam, lparam);
        // A handler returns -2 to pass the message on to DefWindowProc; any other value, 0
        // included, is the final result.
        if (result != -2)
            return result;
    }
    return DefWindowProc(hwnd, message, wparam, lparam);
}

}  // namespace

RecordingClass::RecordingClass(HBRUSH background, UINT style)
{
    static std::atomic<int> counter{0};
    // The rising counter gives each object a class name of its own.
    m_name = "Recorder" + std::to_string(++counter);
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = recording_proc;
    wc.hbrBackground = background;
    wc.lpszClassName = m_name.c_str();
    RegisterClass(&wc);
    log().clear();
    handler() = nullptr;
}

RecordingClass::~RecordingClass()
{
    UnregisterClass(m_name.c_str(), nullptr);
    handler() = nullptr;
}

std::vector<Recorded>& RecordingClass::log()
{
    static std::vector<Recorded> entries;
    return entries;
}

std::vector<UINT> RecordingClass::messages_for(HWND hwnd)
{
    std::vector<UINT> result;
    for (const Recorded& r : log()) {
        if (r.hwnd == hwnd)
            result.push_back(r.message);
    }
    return result;
}

std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>& RecordingClass::handler()
{
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> current;
    return current;
}

}  // namespace windowtesting

// A tiny program on the framework: a maximized pop-up that prints where it lies, then ends
// itself by a key press (or waits for one, or a left click, with PROBE_WAIT set), as the show
// program does. Tests run it as a child process.
#include "framework/owl.h"
#include "platform/qt/screenawake.h"
#include "platform/user/programidentity.h"
#include "platform/user/windowinspect.h"
#include "platform/user/winmain.h"

#include <cstdio>
#include <cstdlib>

const ProgramIdentity program_identity{"coverprobe", "0", "A covering window that reports where it lies."};

namespace {

class ProbeFrame : public TWindow {
public:
    ProbeFrame() : TWindow(nullptr, "Probe") { Attr.Style = WS_POPUP | WS_MAXIMIZE | WS_BORDER; }
    void WMCreate(TMessage&) { PostMessage(HWindow, WM_USER, 0, 0); }
    void WMUser(TMessage&)
    {
        RECT window{};
        RECT client{};
        GetWindowRect(HWindow, &window);
        GetClientRect(HWindow, &client);
        const POINT origin = winuser::client_origin(HWindow);
        std::printf("window %d %d %d %d client %d %d %d %d origin %d %d visible %d awake %d display %d\n", window.left,
                    window.top, window.right, window.bottom, client.left, client.top, client.right,
                    client.bottom, origin.x, origin.y, IsWindowVisible(HWindow),
                    static_cast<int>(screen::screen_awake_method()),
                    static_cast<int>(screen::display_hold()));
        std::fflush(stdout);
        if (std::getenv("PROBE_WAIT") == nullptr)
            PostMessage(HWindow, WM_KEYDOWN, 'Q', 0);
    }
    void WMKeyDown(TMessage&) { DestroyWindow(HWindow); }
    void WMLButtonDown(TMessage&) { DestroyWindow(HWindow); }
    DECLARE_RESPONSE_TABLE(ProbeFrame);
};

DEFINE_RESPONSE_TABLE(ProbeFrame, TWindow)
    RESPONSE(WM_CREATE, WMCreate),
    RESPONSE(WM_USER, WMUser),
    RESPONSE(WM_KEYDOWN, WMKeyDown),
    RESPONSE(WM_LBUTTONDOWN, WMLButtonDown),
END_RESPONSE_TABLE;

class ProbeApp : public TApplication {
public:
    using TApplication::TApplication;
    void InitMainWindow() override { MainWindow = new ProbeFrame; }
};

}  // namespace

int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show)
{
    ProbeApp app("Probe", instance, previous, command_line, show);
    app.nCmdShow = SW_SHOWMAXIMIZED;
    app.Run();
    return app.Status;
}

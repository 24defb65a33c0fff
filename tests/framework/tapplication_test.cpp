/*
 * Runs TApplication from start to finish against the real message loop. Each test puts callbacks
 * in ScriptedFrame, builds a TestApp and calls Run, which makes the frame, shows it and returns
 * once the main window is gone. The WM_CREATE callback posts WM_USER, which waits for the loop;
 * the WM_USER callback then inspects the window and destroys it, closes it or posts again. Without
 * such a callback nothing here would end the loop.
 */
#include "framework/owl.h"
#include "platform/kernel/profile.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A main window whose behaviour each test writes: `on_create` runs in WM_CREATE, `on_user`
// for each WM_USER.
class ScriptedFrame : public TWindow {
public:
    ScriptedFrame() : TWindow(nullptr, "Scripted") { Attr.Style = WS_POPUP | WS_MAXIMIZE; }
    ~ScriptedFrame() override { ++destroyed; }
    void WMCreate(TMessage& Msg)
    {
        // Sampled before the callback runs, so that nothing the test does there can change the
        // answer.
        visible_at_create = IsWindowVisible(HWindow);
        if (on_create)
            on_create(*this);
        DefWndProc(Msg);
    }
    void WMUser(TMessage&)
    {
        if (on_user)
            on_user(*this);
    }
    BOOL CanClose() override { return allow_close; }

    // The count and the callbacks are static because the frame is made inside Run, after the test
    // has set them, and may be deleted before the test reads the count.
    static inline int destroyed = 0;
    static inline std::function<void(ScriptedFrame&)> on_create;
    static inline std::function<void(ScriptedFrame&)> on_user;
    // Starts true, so a frame that never receives WM_CREATE fails the check for false.
    bool visible_at_create = true;
    bool allow_close = true;
    DECLARE_RESPONSE_TABLE(ScriptedFrame);
};

DEFINE_RESPONSE_TABLE(ScriptedFrame, TWindow)
    RESPONSE(WM_CREATE, WMCreate),
    RESPONSE(WM_USER, WMUser),
END_RESPONSE_TABLE;

class BrokenFrame : public TWindow {
public:
    BrokenFrame() : TWindow(nullptr, "Broken") {}
    // A class name of its own makes this frame register a class instead of sharing the default
    // one.
    LPCSTR GetClassName() override { return "BrokenClass"; }
    void GetWindowClass(WNDCLASS& wc) override
    {
        // The base fills the whole structure, so it must run before the procedure is cleared.
        TWindow::GetWindowClass(wc);
        wc.lpfnWndProc = nullptr;  // refused by RegisterClass
    }
};

template <typename Frame>
class TestApp : public TApplication {
public:
    // A non-null `previous` marks this as a later copy of the program, for which InitApplication
    // is not run.
    TestApp(HINSTANCE previous = nullptr) : TApplication("TestApp", nullptr, previous, nullptr, SW_SHOWNORMAL) {}
    void InitApplication() override { ++init_application; }
    // `frame` is only a typed view of MainWindow, which the application deletes. After a WM_CLOSE
    // that is allowed it dangles, while MainWindow is null.
    void InitMainWindow() override { MainWindow = frame = new Frame; }
    Frame* frame = nullptr;
    int init_application = 0;
};

// The static members outlive a test, and the callbacks may hold references to its locals, so they
// are reset before each one.
class ApplicationTest : public WindowsDirFixture {
protected:
    void SetUp() override
    {
        WindowsDirFixture::SetUp();
        ScriptedFrame::destroyed = 0;
        ScriptedFrame::on_create = nullptr;
        ScriptedFrame::on_user = nullptr;
    }
};

}  // namespace

TEST_F(ApplicationTest, main_window_is_created_then_shown_and_its_destruction_ends_the_loop)
{
    // Posted, not sent: the message stays in the queue until the loop runs, and by then the window
    // has been shown.
    ScriptedFrame::on_create = [](ScriptedFrame& f) { PostMessage(f.HWindow, WM_USER, 0, 0); };
    bool shown_maximized = false;
    ScriptedFrame::on_user = [&](ScriptedFrame& f) {
        shown_maximized = IsWindowVisible(f.HWindow)
            && (GetWindowLong(f.HWindow, GWL_STYLE) & WS_MAXIMIZE);
        Application->Status = 7;  // the quit message carries the status at destruction
        DestroyWindow(f.HWindow);
    };
    {
        // The inner scope runs the application's destructor before the last count is read.
        TestApp<ScriptedFrame> app;
        app.nCmdShow = SW_SHOWMAXIMIZED;
        app.Run();
        EXPECT_EQ(app.init_application, 1);
        EXPECT_FALSE(app.frame->visible_at_create);
        EXPECT_TRUE(shown_maximized);
        EXPECT_EQ(app.Status, 7);
        EXPECT_EQ(app.frame->HWindow, nullptr);
        EXPECT_EQ(ScriptedFrame::destroyed, 0);  // the object outlives its window
    }
    EXPECT_EQ(ScriptedFrame::destroyed, 1);  // the application deletes its main window
}

TEST_F(ApplicationTest, main_window_that_cannot_be_created_gives_status_minus_3_and_no_loop)
{
    TestApp<BrokenFrame> app;
    testing::internal::CaptureStderr();
    // Must return by itself, since BrokenFrame has no handler that would end a loop.
    app.Run();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.Status, -3);
    EXPECT_NE(said.find("TestApp: the main window cannot be created"), std::string::npos) << said;
}

TEST_F(ApplicationTest, a_later_copy_skips_the_application_initialisation)
{
    ScriptedFrame::on_create = [](ScriptedFrame& f) { PostMessage(f.HWindow, WM_USER, 0, 0); };
    ScriptedFrame::on_user = [](ScriptedFrame& f) { DestroyWindow(f.HWindow); };
    TestApp<ScriptedFrame> app(reinterpret_cast<HINSTANCE>(1));
    app.Run();
    EXPECT_EQ(app.init_application, 0);
    EXPECT_EQ(app.Status, 0);
}

TEST_F(ApplicationTest, close_asks_can_close_and_a_closed_main_window_is_deleted)
{
    // Posted messages arrive in order, so WM_USER is handled after the refused close and can see
    // whether the window survived it. It then allows closing and posts the second WM_CLOSE.
    ScriptedFrame::on_create = [](ScriptedFrame& f) {
        f.allow_close = false;
        PostMessage(f.HWindow, WM_CLOSE, 0, 0);  // refused
        PostMessage(f.HWindow, WM_USER, 0, 0);
    };
    bool survived_refused_close = false;
    ScriptedFrame::on_user = [&](ScriptedFrame& f) {
        survived_refused_close = IsWindow(f.HWindow);
        f.allow_close = true;
        PostMessage(f.HWindow, WM_CLOSE, 0, 0);
    };
    TestApp<ScriptedFrame> app;
    app.Run();
    EXPECT_TRUE(survived_refused_close);
    // Checked while `app` is still alive: WM_CLOSE deletes the object at once, whereas a bare
    // DestroyWindow leaves it to the application's destructor.
    EXPECT_EQ(ScriptedFrame::destroyed, 1);
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_EQ(app.Status, 0);
}

TEST_F(ApplicationTest, default_window_class_is_the_frameworks)
{
    ScriptedFrame::on_create = [](ScriptedFrame& f) { PostMessage(f.HWindow, WM_USER, 0, 0); };
    WNDCLASS wc{};
    BOOL found = FALSE;
    ScriptedFrame::on_user = [&](ScriptedFrame& f) {
        found = GetClassInfo(nullptr, "OWLWindow31", &wc);
        DestroyWindow(f.HWindow);
    };
    TestApp<ScriptedFrame> app;
    app.Run();
    ASSERT_TRUE(found);
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(wc.lpfnWndProc, &StdWndProc);
    // Windows takes a system colour index plus one as a class brush, so that index 0 does not look
    // like a null brush.
    EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EXPECT_NE(wc.hIcon, nullptr);
    EXPECT_NE(wc.hCursor, nullptr);
    EXPECT_EQ(wc.lpszMenuName, nullptr);
}

// The loop leaves the settings alone: a response that writes ends its writes with the null
// write, which puts them on the disk at once.
TEST_F(ApplicationTest, settings_a_response_writes_and_flushes_are_on_disk_after_it)
{
    ScriptedFrame::on_create = [](ScriptedFrame& f) { PostMessage(f.HWindow, WM_USER, 0, 0); };
    int responses = 0;
    std::string on_disk_after_write;
    ScriptedFrame::on_user = [&](ScriptedFrame& f) {
        // The first response writes, flushes and posts a second WM_USER; the second reads the
        // file, so the check happens after the first has returned to the loop.
        if (++responses == 1) {
            WritePrivateProfileString("tavrin", "Time", "20", "tavrin.ini");
            WritePrivateProfileString(nullptr, nullptr, nullptr, "tavrin.ini");
            PostMessage(f.HWindow, WM_USER, 0, 0);
            return;
        }
        on_disk_after_write = read_file(ini_path());
        DestroyWindow(f.HWindow);
    };
    TestApp<ScriptedFrame> app;
    app.Run();
    EXPECT_NE(on_disk_after_write.find("Time=20"), std::string::npos) << on_disk_after_write;
}

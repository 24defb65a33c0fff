// A plain window's frames on the real Qt platform: the message loop paints and the screen
// only copies, so a new window's first frame already holds what its WM_PAINT draws (no frame
// of the bare surface comes before it), and a part a paint presents gets a frame of its own.
#include "platform/gdi/gdi.h"
#include "platform/qt/qtwindows.h"
#include "platform/user/paint.h"
#include "support/windowtesting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace windowtesting;

namespace {

std::vector<std::string>& steps()
{
    static std::vector<std::string> log;
    return log;
}

// Wraps each Qt paint of the widget in "frame" ... "frame done", and notes the surface's
// pixel at `probe` as each frame copies it.
class FrameLog : public QObject {
public:
    explicit FrameLog(HWND hwnd = nullptr, POINT probe = {}) : m_hwnd(hwnd), m_probe(probe) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inside)
            return false;
        steps().push_back("frame");
        if (m_hwnd != nullptr)
            copied.push_back(surface_pixel(m_hwnd, m_probe.x, m_probe.y));
        m_inside = true;
        watched->event(event);
        m_inside = false;
        steps().push_back("frame done");
        return true;
    }

    std::vector<std::uint32_t> copied;

private:
    HWND m_hwnd;
    POINT m_probe;
    bool m_inside = false;
};

struct Case {
    const char* name;
    HBRUSH background;
    std::uint32_t want_outside;  // a pixel the paint leaves alone
};

TEST(SurfacePaint, a_new_window_paints_once_from_the_loop_and_its_first_frame_holds_the_picture)
{
    const Case cases[] = {
        {"black background (a new surface is black already)",
         static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 0x000000},
        {"white background", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClass cls(c.background);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RecordingClass::handler() = [red](HWND hwnd, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message != WM_PAINT)
                return -2;
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            const RECT square{10, 10, 60, 60};
            FillRect(dc, &square, red);
            EndPaint(hwnd, &paint);
            steps().push_back("WM_PAINT");
            return 0;
        };
        steps().clear();
        HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        FrameLog frames(hwnd, POINT{30, 30});
        QWidget* widget = screen::widget_for(hwnd);
        ASSERT_NE(widget, nullptr);
        widget->installEventFilter(&frames);
        ShowWindow(hwnd, SW_SHOW);
        ASSERT_TRUE(pump_until([] { return steps().size() >= 3; }));
        for (int i = 0; i < 3; ++i) {  // anything still posted, such as a second frame
            QCoreApplication::sendPostedEvents();
            pump_pending();
        }
        // The paint comes from the loop, before the one frame, which copies its picture.
        EXPECT_EQ(steps(), (std::vector<std::string>{"WM_PAINT", "frame", "frame done"}));
        EXPECT_EQ(frames.copied, (std::vector<std::uint32_t>{0xFF0000u}));
        EXPECT_EQ(surface_pixel(hwnd, 30, 30), 0xFF0000u);
        EXPECT_EQ(surface_pixel(hwnd, 100, 100), c.want_outside);
        widget->removeEventFilter(&frames);
        DestroyWindow(hwnd);
        pump_pending();
        RecordingClass::handler() = nullptr;
        DeleteObject(red);
    }
}

// A paint that presents a part after a frame of another part gets a frame for it.
TEST(SurfacePaint, a_part_a_paint_presents_after_another_frame_gets_a_frame_of_its_own)
{
    RecordingClass cls(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    pump_until([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); });
    pump_pending();
    FrameLog frames;
    QWidget* widget = screen::widget_for(hwnd);
    ASSERT_NE(widget, nullptr);
    widget->installEventFilter(&frames);
    steps().clear();
    const RECT corner{150, 100, 200, 150};
    InvalidateRect(hwnd, &corner, TRUE);
    widget->update(0, 0, 20, 20);  // a frame of another part comes first
    ASSERT_TRUE(pump_until([] { return steps().size() >= 4; }));
    EXPECT_EQ(steps(), (std::vector<std::string>{"frame", "frame done", "frame", "frame done"}));
    widget->removeEventFilter(&frames);
    DestroyWindow(hwnd);
    pump_pending();
}

}  // namespace

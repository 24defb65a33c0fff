// A plain window's frames on the real Qt platform: the first frame of a new window already
// holds what its WM_PAINT draws, and what a paint presents inside the frame being painted
// costs no second frame.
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

// Wraps each Qt paint of the widget in "frame" ... "frame done".
class FrameLog : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inside)
            return false;
        steps().push_back("frame");
        m_inside = true;
        watched->event(event);
        m_inside = false;
        steps().push_back("frame done");
        return true;
    }

private:
    bool m_inside = false;
};

struct Case {
    const char* name;
    HBRUSH background;
    std::uint32_t want_outside;  // a pixel the paint leaves alone
};

TEST(SurfacePaint, a_new_window_paints_once_inside_its_first_frame)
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
        FrameLog frames;
        HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        QWidget* widget = screen::widget_for(hwnd);
        ASSERT_NE(widget, nullptr);
        widget->installEventFilter(&frames);
        ShowWindow(hwnd, SW_SHOW);
        ASSERT_TRUE(pump_until([] { return steps().size() >= 3; }));
        for (int i = 0; i < 3; ++i) {  // anything still posted, such as a second frame
            QCoreApplication::sendPostedEvents();
            pump_pending();
        }
        EXPECT_EQ(steps(), (std::vector<std::string>{"frame", "WM_PAINT", "frame done"}));
        EXPECT_EQ(surface_pixel(hwnd, 30, 30), 0xFF0000u);
        EXPECT_EQ(surface_pixel(hwnd, 100, 100), c.want_outside);
        widget->removeEventFilter(&frames);
        DestroyWindow(hwnd);
        pump_pending();
        RecordingClass::handler() = nullptr;
        DeleteObject(red);
    }
}

// A paint that presents a part the frame does not hold still gets a frame for it.
TEST(SurfacePaint, a_part_outside_the_frame_being_painted_gets_its_own_frame)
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

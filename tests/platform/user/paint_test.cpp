/*
 * Checks when windows are repainted, which pixels a repaint may touch and when the result is
 * presented. PaintFixture supplies a window whose WM_PAINT handler fills far beyond its edges and
 * notes the count and area of its paints; the tests invalidate, pump through repaint() and then
 * read pixels from the surface. The remaining tests make their own windows to look at background
 * brushes and at the first frame, which has to appear even if the handler paints nothing. Handlers
 * are set through RecordingClass::handler(), so one is in force at a time.
 */
#include "platform/gdi/brush.h"
#include "platform/gdi/gdiobj.h"
#include "platform/user/paint.h"
#include "platform/user/syscolor.h"
#include "platform/user/window.h"
#include "platform/user/windowinspect.h"
#include "support/windowtesting.h"

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

// Pixels read from a surface are 0xRRGGBB, whereas RGB() builds a COLORREF with red in the lowest
// byte, so the two must not be compared directly.
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;

// A visible 100 x 80 pop-up whose class background is the window colour (white) and whose
// WM_PAINT fills everything it is allowed to with `paint_colour` (0: paints nothing).
class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RecordingClass::handler() = [this](HWND window, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message != WM_PAINT)
                return -2;
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // The area is copied between BeginPaint and EndPaint, so tests can look at it after
            // the paint is over.
            painted_area = paint.rcPaint;
            ++paints;
            if (paint_colour != 0) {
                // Splits 0xRRGGBB into its parts: green, 0x00FF00, gives 0, 0xFF and 0.
                HBRUSH brush = CreateSolidBrush(RGB(paint_colour >> 16, (paint_colour >> 8) & 0xFF,
                                                    paint_colour & 0xFF));
                // Reaches past the window on all sides, so only the clipping of the paint DC
                // limits which pixels change.
                RECT everything{-1000, -1000, 1000, 1000};
                FillRect(dc, &everything, brush);
                DeleteObject(brush);
            }
            EndPaint(window, &paint);
            return 0;
        };
        hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr,
                            nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        // Setting the colour after creation is still in time, because the first WM_PAINT arrives
        // with the pumping below and not inside CreateWindow.
        paint_colour = red;
        ASSERT_TRUE(pump_until([&] { return paints == 1; }));
    }
    void TearDown() override { DestroyWindow(hwnd); }

    // Waits for at least one more paint and then drains the queue, so that a surplus paint is
    // counted too and an exact check of `paints` afterwards means something. The caller must have
    // invalidated something first, or the wait fails.
    void repaint()
    {
        const int before = paints;
        ASSERT_TRUE(pump_until([&] { return paints > before; }));
        pump_pending();
    }

    RecordingClass cls;
    HWND hwnd = nullptr;
    std::uint32_t paint_colour = 0;
    int paints = 0;
    RECT painted_area{};
};

}  // namespace

TEST_F(PaintFixture, first_paint_after_showing_covers_the_client_area)
{
    // The last pixel of a 100 x 80 window is (99, 79), while the right and bottom of the painted
    // area are one past it.
    EXPECT_EQ(surface_pixel(hwnd, 0, 0), red);
    EXPECT_EQ(surface_pixel(hwnd, 99, 79), red);
    EXPECT_EQ(painted_area.right, 100);
    EXPECT_EQ(painted_area.bottom, 80);
}

TEST_F(PaintFixture, paint_that_fills_everything_changes_only_the_invalidated_rectangle)
{
    struct Case {
        const char* name;
        BOOL erase;
        std::uint32_t paint;
        std::uint32_t inside;
    };
    const Case cases[] = {
        {"no erase, paint green", FALSE, green, green},
        {"erase, paint nothing", TRUE, 0, white},
        {"erase, then paint green", TRUE, green, green},
    };
    for (const Case& c : cases) {
        // The whole window goes back to red before each case, so any pixel changed outside the
        // area stands out.
        paint_colour = red;
        InvalidateRect(hwnd, nullptr, FALSE);
        repaint();
        paint_colour = c.paint;
        // Covers x from 10 to 29 and y from 20 to 39. The probes below take two opposite corners
        // inside it and the nearest pixels beyond the right, left and bottom edges.
        const RECT area{10, 20, 30, 40};
        InvalidateRect(hwnd, &area, c.erase);
        repaint();
        EXPECT_EQ(surface_pixel(hwnd, 10, 20), c.inside) << c.name;
        EXPECT_EQ(surface_pixel(hwnd, 29, 39), c.inside) << c.name;
        EXPECT_EQ(surface_pixel(hwnd, 30, 39), red) << c.name;  // right edge excluded
        EXPECT_EQ(surface_pixel(hwnd, 9, 20), red) << c.name;
        EXPECT_EQ(surface_pixel(hwnd, 29, 40), red) << c.name;
    }
}

TEST_F(PaintFixture, invalidations_before_a_paint_make_one_paint_of_their_bounding_box)
{
    // The box around both runs from (5, 5) to (60, 40) and takes in the gap between them. One
    // paint for each rectangle would make the count before + 2.
    const RECT a{5, 5, 10, 10};
    const RECT b{50, 30, 60, 40};
    const int before = paints;
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, TRUE);
    repaint();
    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(painted_area.left, 5);
    EXPECT_EQ(painted_area.top, 5);
    EXPECT_EQ(painted_area.right, 60);
    EXPECT_EQ(painted_area.bottom, 40);
}

TEST_F(PaintFixture, erase_and_paint_reach_the_screen_as_one_frame)
{
    // Erasing turns the window white before the handler turns it green; presenting the two steps
    // separately would raise the count by 2 and show a white flash.
    const unsigned before = winuser::frames_presented(hwnd);
    paint_colour = green;
    InvalidateRect(hwnd, nullptr, TRUE);
    repaint();
    EXPECT_EQ(winuser::frames_presented(hwnd), before + 1);
    EXPECT_EQ(surface_pixel(hwnd, 50, 50), green);
}

TEST_F(PaintFixture, update_window_paints_at_once_and_validated_areas_are_not_painted)
{
    const RECT area{0, 0, 10, 10};
    InvalidateRect(hwnd, &area, FALSE);
    // Taken after the invalidation, which only marks the area: the paint counted next happens
    // inside UpdateWindow, without any pumping.
    const int before = paints;
    UpdateWindow(hwnd);
    EXPECT_EQ(paints, before + 1);
    InvalidateRect(hwnd, &area, FALSE);
    // A null rectangle validates the whole window, so the pending paint is withdrawn and pumping
    // brings no other.
    ValidateRect(hwnd, nullptr);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE));
    pump_pending();
    EXPECT_EQ(paints, before + 1);
}

TEST_F(PaintFixture, hidden_windows_get_no_paint_until_shown)
{
    ShowWindow(hwnd, SW_HIDE);
    InvalidateRect(hwnd, nullptr, TRUE);
    // The count must stand still while the window is hidden, and showing it must then bring
    // exactly one paint.
    const int before = paints;
    pump_pending();
    EXPECT_EQ(paints, before);
    ShowWindow(hwnd, SW_SHOW);
    repaint();
    EXPECT_EQ(paints, before + 1);
}

TEST(DefaultErase, fills_with_a_real_brush_or_a_system_colour)
{
    struct Case {
        const char* name;
        HBRUSH background;
        std::uint32_t expected;
    };
    // A small number in place of a brush handle means a system colour index plus one; the one
    // keeps index 0 apart from a null brush.
    const Case cases[] = {
        {"COLOR_WINDOWTEXT + 1", reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1), 0x000000},
        {"COLOR_WINDOW + 1", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), 0xFFFFFF},
        {"a solid brush", CreateSolidBrush(RGB(0x12, 0x34, 0x56)), 0x123456},
    };
    for (const Case& c : cases) {
        RecordingClass cls(c.background);
        HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr,
                                 nullptr, nullptr, nullptr);
        // The colour is polled while pumping, so a wrong background ends in a timeout that names
        // the case.
        ASSERT_TRUE(pump_until([&] { return surface_pixel(hwnd, 5, 5) == c.expected; })) << c.name;
        DestroyWindow(hwnd);
    }
}

TEST(FirstFrame, shown_window_has_its_class_background_before_its_first_paint)
{
    RecordingClass cls(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    RecordingClass::handler() = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_PAINT ? 0 : -2;  // a paint that never comes to validating
    };
    HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr,
                             nullptr, nullptr);
    EXPECT_EQ(surface_pixel(hwnd, 0, 0), white);  // no message handled yet
    EXPECT_EQ(surface_pixel(hwnd, 19, 19), white);
    RecordingClass::handler() = nullptr;
    DestroyWindow(hwnd);
}

// The screen shows a new window from its first present on, so every shown window must come to
// one, whatever its WM_PAINT does; a hidden one presents nothing.
TEST(FirstFrame, every_shown_window_presents_whatever_its_paint_does)
{
    struct Case {
        const char* name;
        DWORD visible;
        std::function<void(HWND)> paint;
        int paints;         // WM_PAINTs among three messages
        unsigned presents;  // after them
    };
    // Validating empties the queue, so the first two cases end after one paint. Without
    // validating, each of the three looks finds another WM_PAINT, yet only the first leads to a
    // present.
    const Case cases[] = {
        {"paints", WS_VISIBLE,
         [](HWND hwnd) {
             PAINTSTRUCT paint;
             BeginPaint(hwnd, &paint);
             EndPaint(hwnd, &paint);
         },
         1, 1},
        {"validates without painting", WS_VISIBLE, [](HWND hwnd) { ValidateRect(hwnd, nullptr); },
         1, 1},
        {"never validates", WS_VISIBLE, [](HWND) {}, 3, 1},
        {"hidden, validated", 0, [](HWND hwnd) { ValidateRect(hwnd, nullptr); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClass cls(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        int paints = 0;
        RecordingClass::handler() = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message != WM_PAINT)
                return -2;
            ++paints;
            c.paint(hwnd);
            return 0;
        };
        HWND hwnd = CreateWindow(cls.name(), "", WS_POPUP | c.visible, 0, 0, 20, 20, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(winuser::frames_presented(hwnd), 0u);  // nothing before a paint
        // A hidden window is sent no WM_PAINT, so its action is run by hand, outside the count, to
        // show that validating alone presents nothing.
        if (!c.visible)
            c.paint(hwnd);
        // A few messages by hand: a paint that never validates is given out again and again.
        MSG msg;
        for (int i = 0; i < 3 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            DispatchMessage(&msg);
        EXPECT_EQ(paints, c.paints);
        EXPECT_EQ(winuser::frames_presented(hwnd), c.presents);
        // The handler refers to `paints` and `c`, which end with this round, so it is removed
        // before they go and before destruction sends further messages.
        RecordingClass::handler() = nullptr;
        DestroyWindow(hwnd);
    }
}

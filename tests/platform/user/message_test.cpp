/*
 * Checks how messages leave the queue, how a direct send differs from a post, how a key press
 * becomes a character, and how client and screen coordinates map onto each other. The fixture
 * gives the message tests a visible pop-up and a queue already drained of start-up messages, so
 * what a test reads is what it caused. Those tests read the queue themselves instead of pumping,
 * because order and timing are what they check. The coordinate test stands apart and builds its
 * own parent and child pairs.
 */
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/user/timer.h"
#include "platform/user/vkeys.h"
#include "platform/user/window.h"
#include "support/windowtesting.h"

#include <gtest/gtest.h>

using namespace windowtesting;

namespace {

class MessageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        hwnd = CreateWindow(cls.name(), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                            nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        pump_pending();  // the first paint
    }
    void TearDown() override
    {
        // Pumping comes after the destruction so that messages a test left queued are used up here
        // and do not turn up in the next test.
        DestroyWindow(hwnd);
        pump_pending();
    }
    RecordingClass cls;
    HWND hwnd = nullptr;
};

}  // namespace

TEST_F(MessageFixture, get_message_takes_posted_then_quit_then_paint_then_timer)
{
    // The sources are armed in nearly the reverse of the expected order, so a queue that merely
    // handed messages out as they were caused would fail.
    SetTimer(hwnd, 3, 1, nullptr);
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessage(hwnd, WM_USER, 1, 0);
    PostMessage(hwnd, WM_USER, 2, 0);
    PostQuitMessage(9);
    struct Step {
        UINT message;
        WPARAM wparam;
        BOOL result;
    };
    const Step expected[] = {
        {WM_USER, 1, TRUE}, {WM_USER, 2, TRUE}, {WM_QUIT, 9, FALSE}, {WM_PAINT, 0, TRUE}, {WM_TIMER, 3, TRUE},
    };
    for (const Step& step : expected) {
        MSG msg{};
        const BOOL result = GetMessage(&msg, nullptr, 0, 0);
        EXPECT_EQ(msg.message, step.message);
        EXPECT_EQ(msg.wParam, step.wparam);
        EXPECT_EQ(result, step.result);
        // The paint has to be dispatched: while the window still has an area to repaint, WM_PAINT
        // would be given out again ahead of the timer message.
        if (msg.message == WM_PAINT)
            DispatchMessage(&msg);  // validates
    }
    KillTimer(hwnd, 3);
}

TEST_F(MessageFixture, peek_without_removing_leaves_the_message_for_the_next_call)
{
    PostMessage(hwnd, WM_USER, 5, 6);
    MSG first{};
    ASSERT_TRUE(PeekMessage(&first, nullptr, 0, 0, PM_NOREMOVE));
    MSG second{};
    ASSERT_TRUE(PeekMessage(&second, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(first.message, WM_USER);
    EXPECT_EQ(second.message, WM_USER);
    EXPECT_EQ(second.lParam, 6);
    // The third look finds nothing, so the first call did not duplicate the message and the second
    // really took it out.
    MSG none{};
    EXPECT_FALSE(PeekMessage(&none, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageFixture, send_runs_the_procedure_now_and_returns_its_result)
{
    RecordingClass::handler() = [](HWND, UINT message, WPARAM wparam, LPARAM) -> LRESULT {
        return message == WM_USER ? static_cast<LRESULT>(wparam * 2) : -2;
    };
    // Nothing is pumped here, so 21 * 2 = 42 can only come from the procedure running inside the
    // call. The bad handles below give 0 instead, which the handler would not return for 21.
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 21, 0), 42);
    EXPECT_EQ(SendMessage(nullptr, WM_USER, 21, 0), 0);
    EXPECT_EQ(SendMessage(reinterpret_cast<HWND>(0xFFFF), WM_USER, 21, 0), 0);
    EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(0xFFFF), WM_USER, 0, 0));
}

TEST_F(MessageFixture, translated_key_is_followed_at_once_by_its_character)
{
    // The last initialiser is the character that the key yields; the key code 'A' stays upper case
    // while WM_CHAR carries 'a'.
    MSG key{hwnd, WM_KEYDOWN, 'A', 1, 0, {}, 'a'};
    PostMessage(hwnd, WM_USER, 0, 0);  // posted before the translation
    EXPECT_TRUE(TranslateMessage(&key));
    MSG next{};
    ASSERT_TRUE(PeekMessage(&next, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(next.message, WM_CHAR);
    EXPECT_EQ(next.wParam, static_cast<WPARAM>('a'));
    // A key without a character yields nothing, and a character on a message that is no key is
    // ignored.
    MSG no_character{hwnd, WM_KEYDOWN, VK_SHIFT, 1, 0, {}, 0};
    EXPECT_FALSE(TranslateMessage(&no_character));
    MSG not_a_key{hwnd, WM_USER, 0, 0, 0, {}, 'x'};
    EXPECT_FALSE(TranslateMessage(&not_a_key));
}

TEST(ClientCoordinates, children_lie_in_their_parents_client_area)
{
    RecordingClass cls;
    struct Case {
        const char* name;
        DWORD parent_style;
        int child_x, child_y;
        RECT child_on_screen;
    };
    // the fake screen is 1024 x 768: a covering window's client origin is at (192, 144)
    const Case cases[] = {
        {"plain pop-up at (10, 20)", WS_POPUP, 5, 6, {15, 26, 25, 36}},
        {"covering pop-up", WS_POPUP | WS_MAXIMIZE, 5, 6, {197, 150, 207, 160}},
    };
    for (const Case& c : cases) {
        HWND parent = CreateWindow(cls.name(), "", c.parent_style, 10, 20, 100, 100, nullptr,
                                   nullptr, nullptr, nullptr);
        HWND child = CreateWindow(cls.name(), "", WS_CHILD, c.child_x, c.child_y, 10, 10, parent,
                                  reinterpret_cast<HMENU>(1), nullptr, nullptr);
        RECT on_screen{};
        ASSERT_TRUE(GetWindowRect(child, &on_screen));
        EXPECT_EQ(on_screen.left, c.child_on_screen.left) << c.name;
        EXPECT_EQ(on_screen.top, c.child_on_screen.top) << c.name;
        EXPECT_EQ(on_screen.right, c.child_on_screen.right) << c.name;
        EXPECT_EQ(on_screen.bottom, c.child_on_screen.bottom) << c.name;
        // The child's origin goes to the screen and back into the parent, (0, 0) to (15, 26) to
        // (5, 6) in the first case, so it must end at the offset the child was created with.
        POINT point{0, 0};
        ClientToScreen(child, &point);
        EXPECT_EQ(point.x, c.child_on_screen.left) << c.name;
        ScreenToClient(parent, &point);
        EXPECT_EQ(point.x, c.child_x) << c.name;
        EXPECT_EQ(point.y, c.child_y) << c.name;
        DestroyWindow(parent);
    }
}

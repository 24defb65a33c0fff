// The show window driven with real messages on the offscreen screen, read from its surface.
#include "support/bmpfixture.h"
#include "show/showtest.h"
#include "show/tavrinframe.h"

#include "framework/owl.h"
#include "platform/gdi/gdi.h"
#include "platform/user/timerqueue.h"
#include "platform/user/windowinspect.h"
#include "support/windowtesting.h"

#include "support/fakescreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace windowtesting;

namespace {

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, black = 0, white = 0xFFFFFF;
// Stands for an unreadable picture: it has no BM signature, so the name is listed but the file
// cannot be decoded.
const std::string junk = "this is not a picture";

// Drives the window by hand and reads the result from its surface. start() opens it in the title
// phase, the first tick() ends that phase without changing the picture, and each tick() after it
// moves the show on.
class ShowWindowTest : public ShowTest {
protected:
    void start()
    {
        open_window();
        settle();
    }

    // Waits for the frame count to pass the value taken on entry, then handles what is still
    // queued. Without the wait a test could read the surface before the repaint reached it; the
    // time limit keeps a tick that paints nothing from hanging the test.
    void settle()
    {
        const unsigned before = winuser::frames_presented(frame->HWindow);
        pump_until([&] { return winuser::frames_presented(frame->HWindow) > before; },
                   std::chrono::milliseconds(300));  // a tick may end without a repaint
        pump_pending();
    }

    // Sends the timer message directly, so no test waits out a real interval. SendMessage returns
    // when the window has handled it, and settle() then lets the repaint through.
    void tick()
    {
        SendMessage(frame->HWindow, WM_TIMER, 1, 0);
        settle();
    }

    std::uint32_t at(int x, int y) const  // in client coordinates
    {
        // The surface is read from its own corner, so the client area's origin is added to reach
        // the pixel meant.
        const POINT origin = winuser::client_origin(frame->HWindow);
        return surface_pixel(frame->HWindow, origin.x + x, origin.y + y);
    }

    // The area black but for the one line of the notice, centred in it (block text: 6 x 10
    // pixels a character).
    ::testing::AssertionResult shows_only_the_notice() const
    {
        const std::string notice = "No picture could be shown. Choose pictures with Tavrin Setup.";
        // The notice has 61 characters, so it is 61 * 6 = 366 pixels wide and starts at (640 -
        // 366) / 2 = 137. Its top is (480 - 10) / 2 = 235, so the white block covers x 137 to 502
        // and y 235 to 244.
        const int width = static_cast<int>(notice.size()) * fakescreen::BlockText::block_width;
        const int left = (640 - width) / 2, top = (480 - fakescreen::BlockText::block_height) / 2;
        // A step of 3 keeps the scan short and still meets the 10-pixel line, at rows 237, 240 and
        // 243.
        for (int y = 0; y < 480; y += 3)
            for (int x = 0; x < 640; x += 3) {
                const bool in_line = x >= left && x < left + width && y >= top
                    && y < top + fakescreen::BlockText::block_height;
                if (at(x, y) != (in_line ? white : black))
                    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << std::hex << at(x, y);
            }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ShowWindowTest, title_lies_over_the_first_picture_then_leaves_only_its_rectangle)
{
    add_picture("A.BMP", solid_bmp(640, 480, green));
    start();
    HBITMAP logo = LoadBitmap(reinterpret_cast<HINSTANCE>(1), "LOGO");
    BitmapView view{};
    ASSERT_TRUE(view_bitmap(logo, &view));
    ASSERT_EQ(view.width, 200);
    ASSERT_EQ(view.height, 200);
    // The 200 x 200 title is centred on the 640 x 480 area, which puts its corner at (640 - 200) /
    // 2 = 220 and (480 - 200) / 2 = 140. The mask drops the top byte of the stored pixel, which
    // carries no colour.
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(at(220 + x, 140 + y), view.pixels[y * view.stride + x] & 0xFFFFFF)
                << "title pixel " << x << "," << y;
    DeleteObject(logo);
    EXPECT_EQ(at(10, 10), green);
    EXPECT_GT(timer_left(), 9000);

    // A mark outside the title's rectangle survives the first tick: only that rectangle is
    // repainted, and the picture shows where the title was.
    HDC dc = GetDC(frame->HWindow);
    // RGB() keeps red in its low byte, while at() gives 0x00RRGGBB, so this brush is what the
    // constant red is compared with below.
    HBRUSH mark = CreateSolidBrush(RGB(255, 0, 0));
    RECT spot{10, 10, 20, 20};
    FillRect(dc, &spot, mark);
    ReleaseDC(frame->HWindow, dc);
    DeleteObject(mark);
    tick();
    EXPECT_EQ(frame->firsttime, 0);
    EXPECT_EQ(at(15, 15), red);
    // The title covered x 220 to 419 and y 140 to 339. The scan also takes in a strip to the left,
    // above and below, so a leftover edge would be seen there too.
    for (int y = 130; y < 350; y += 5)
        for (int x = 200; x < 420; x += 5)
            ASSERT_EQ(at(x, y), green) << x << "," << y;
    EXPECT_EQ(frame->logo, nullptr);  // released with the title phase
}

// One run over three pictures. shown and counts go step by step together and must have the same
// length, since the test indexes both with one counter.
struct CycleCase {
    const char* name;
    const char* what;
    std::vector<bool> readable;      // A.BMP red, B.BMP green, C.BMP blue, in turn
    std::vector<std::uint32_t> shown;  // after creation, then after each tick past the title
    std::vector<short> counts;        // numfiles at the same moments
};
// The printed name becomes the end of the test's name through PrintToStringParamName, so it must
// be unique and hold only letters, digits and underscores.
void PrintTo(const CycleCase& c, std::ostream* out) { *out << c.name; }

// In the first case the count is still 3 while red shows, because B.BMP is not tried before its
// turn. The next tick drops it and shows blue with a count of 2, and the tick after that wraps to
// red.
const CycleCase cycle_cases[] = {
    {"second_unreadable", "the second unreadable: dropped at its turn, the third shown at the same tick",
     {true, false, true}, {red, blue, red, blue}, {3, 2, 2, 2}},
    {"third_unreadable", "the third unreadable: dropped, and the cycle wraps to the first", {true, true, false},
     {red, green, red, green}, {3, 3, 2, 2}},
    {"first_unreadable", "the first unreadable: skipped at creation", {false, true, true}, {green, blue, green},
     {2, 2, 2}},
};

class ShowCycleTest : public ShowWindowTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ShowCycleTest, ticks_advance_drop_and_wrap)
{
    const CycleCase& c = GetParam();
    const std::uint32_t colours[] = {red, green, blue};
    const char* names[] = {"A.BMP", "B.BMP", "C.BMP"};
    for (int i = 0; i < 3; ++i)
        add_picture(names[i], c.readable[i] ? solid_bmp(640, 480, colours[i]) : junk);
    start();
    tick();  // the end of the title phase changes no picture
    // Step 0 checks the state left by the title tick above; each later step sends one tick first.
    for (std::size_t step = 0; step < c.shown.size(); ++step) {
        if (step > 0)
            tick();
        EXPECT_EQ(at(320, 240), c.shown[step]) << "step " << step;
        EXPECT_EQ(frame->numfiles, c.counts[step]) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowCycleTest, ::testing::ValuesIn(cycle_cases),
                         ::testing::PrintToStringParamName());

// Overwrites the file between two ticks: blue can appear only if the tick reads the file again
// instead of reusing the loaded image. With one name the next index wraps to 0, so current stays
// there.
TEST_F(ShowWindowTest, one_picture_is_read_again_at_every_tick)
{
    add_picture("ONE.BMP", solid_bmp(640, 480, red));
    start();
    tick();
    add_picture("ONE.BMP", solid_bmp(640, 480, blue));
    tick();
    EXPECT_EQ(at(320, 240), blue);
    EXPECT_EQ(frame->numfiles, 1);
    EXPECT_EQ(frame->current, 0);
}

// A name found empty by the scan is looked at again at its turn when its folder changed since:
// the folder's kept listing stands for it only while nothing changed.
TEST_F(ShowWindowTest, a_picture_empty_at_the_scan_and_written_since_is_shown_at_its_turn)
{
    namespace fs = std::filesystem;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Each change gives B.BMP its content after the scan saw it empty, but by another route:
    // through the file itself, through the folder's entry for it, or through a new folder under
    // the same path.
    const Change changes[] = {
        {"written in place", [this] { add_picture("B.BMP", solid_bmp(640, 480, green)); }},
        {"replaced by a rename",
         [this] {
             // The file is finished beside the folder and then renamed over the empty one, so the
             // name goes from empty to complete in one step.
             write_file(windows_dir() + ".B.BMP", solid_bmp(640, 480, green));
             fs::rename(windows_dir() + ".B.BMP", windows_dir() + "/B.BMP");
         }},
        {"its folder replaced at its path",
         [this] {
             // The old folder is moved aside, not emptied, so the path now leads to a different
             // folder. A.BMP has to be written again because the new one starts without it.
             fs::rename(windows_dir(), windows_dir() + ".old");
             add_picture("A.BMP", solid_bmp(640, 480, red));
             add_picture("B.BMP", solid_bmp(640, 480, green));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Clears what an earlier round left. remove_all accepts a path that does not exist, so the
        // first round passes here too, and a leftover .old folder with files in it would make the
        // rename above fail.
        fs::remove_all(windows_dir() + ".old");
        fs::remove_all(windows_dir());
        add_picture("A.BMP", solid_bmp(640, 480, red));
        add_picture("B.BMP", "");
        start();
        tick();
        // The change comes after the title tick and before the tick that reaches B.BMP, so the
        // scan has seen only the empty file.
        change.make();
        tick();
        EXPECT_EQ(at(320, 240), green);
        EXPECT_EQ(frame->numfiles, 2);
        // Every round opens its own window, so this one must be closed before the next round
        // removes and rebuilds the folder.
        close(pump_pending);
    }
}

TEST_F(ShowWindowTest, a_list_emptied_at_a_tick_says_so_at_once)
{
    add_picture("ONE.BMP", solid_bmp(640, 480, red));
    start();
    tick();
    add_picture("ONE.BMP", junk);
    tick();
    EXPECT_EQ(frame->numfiles, 0);
    EXPECT_EQ(frame->current, 0);
    EXPECT_TRUE(shows_only_the_notice());  // the last picture is gone at this tick
    // A further tick with no names left must neither bring back a picture nor disturb the notice.
    tick();
    EXPECT_TRUE(shows_only_the_notice());
}

struct PlaceCase {
    int width, height;
    int x, y;  // where the picture's corner lands, in client coordinates
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class ShowPlaceTest : public ShowWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ShowPlaceTest, pictures_are_centred_on_the_fixed_area_truncating_toward_zero)
{
    const PlaceCase& c = GetParam();
    add_picture("P.BMP", make_bmp24(c.width, c.height, coordinate_colour));
    start();
    tick();  // title gone
    const int corners[][2] = {{0, 0}, {c.width - 1, 0}, {0, c.height - 1}, {c.width - 1, c.height - 1}};
    for (const auto& corner : corners) {
        const int cx = c.x + corner[0], cy = c.y + corner[1];
        // The marker cannot be mistaken for a picture's pixel, because coordinate_colour leaves
        // the top byte zero at these sizes.
        if (at(cx, cy) == 0xFFFFFFFF)
            continue;  // off this screen
        EXPECT_EQ(at(cx, cy), coordinate_colour(corner[0], corner[1])) << cx << "," << cy;
    }
    // Only a picture narrower than the area has black columns beside it; at 640 and 801 pixels
    // there is none to look at.
    if (c.x > 0) {
        EXPECT_EQ(at(c.x - 1, c.y), black);
        EXPECT_EQ(at(c.x + c.width, c.y), black);
    }
    // Checks the first visible pixel, which matters when the corners lie off the screen. For 801 x
    // 601 at (-80, -60) client pixel (0, 0) must show picture pixel (80, 60), colour 0x503C00.
    const int inside_x = std::max(0, c.x), inside_y = std::max(0, c.y);
    EXPECT_EQ(at(inside_x, inside_y), coordinate_colour(inside_x - c.x, inside_y - c.y));
}

// The odd sizes settle the rounding: (640 - 801) / 2 is -80.5 and must give -80, where rounding
// down would give -81. Likewise (480 - 601) / 2 gives -60, and a 3 x 3 picture lands at 637 / 2 =
// 318 and 477 / 2 = 238.
INSTANTIATE_TEST_SUITE_P(Sizes, ShowPlaceTest,
                         ::testing::Values(PlaceCase{801, 601, -80, -60}, PlaceCase{100, 50, 270, 215},
                                           PlaceCase{640, 480, 0, 0}, PlaceCase{3, 3, 318, 238}),
                         ::testing::PrintToStringParamName());

TEST_F(ShowWindowTest, an_empty_list_starts_no_timer_draws_only_background_and_a_key_ends_it)
{
    start();
    EXPECT_EQ(frame->numfiles, 0);
    EXPECT_EQ(frame->image, nullptr);
    EXPECT_EQ(timer_left(), -1);
    EXPECT_TRUE(shows_only_the_notice());
    SendMessage(frame->HWindow, WM_KEYDOWN, 'A', 0);
    EXPECT_FALSE(IsWindow(frame->HWindow));
    // Destroying the window is not enough: the key must also end the message loop, so a WM_QUIT
    // with exit code 0 has to be waiting in the queue.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(ShowWindowTest, all_unreadable_shows_background_never_the_title_and_a_click_ends_it)
{
    add_picture("A.BMP", junk);
    add_picture("B.BMP", "");
    start();
    EXPECT_EQ(frame->numfiles, 0);
    EXPECT_TRUE(shows_only_the_notice());
    EXPECT_GT(timer_left(), 0);  // the timer started before the names failed
    tick();
    tick();
    EXPECT_TRUE(shows_only_the_notice());  // never the title
    EXPECT_EQ(frame->current, 0);
    SendMessage(frame->HWindow, WM_LBUTTONDOWN, 0, MAKELONG(5, 5));
    EXPECT_FALSE(IsWindow(frame->HWindow));
}

struct DelayCase {
    const char* name;
    const char* time;
    long long interval_ms;
};
void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class ShowDelayTest : public ShowWindowTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(ShowDelayTest, the_delay_sets_the_interval_after_the_title_phase)
{
    write_ini(std::string("[DelayTime]\nTime=") + GetParam().time
              + "\n[NumberSelected]\nFiles=1\n[CurrentPictures]\nPic0=c:\\windows\\A.BMP\n");
    add_picture("A.BMP", solid_bmp(10, 10, red));
    start();
    // The chosen delay takes effect only when this tick ends the title phase; before it the timer
    // still runs on the title's own interval.
    tick();
    // The new interval has been running since the tick, so some of it is already used up. For
    // Time=5 anything from 3001 to 5000 ms passes.
    const long long left = timer_left();
    EXPECT_LE(left, GetParam().interval_ms);
    EXPECT_GT(left, GetParam().interval_ms - 2000);
}

// A delay of zero or less shows each picture for a second; long delays stay exact.
INSTANTIATE_TEST_SUITE_P(Delays, ShowDelayTest,
                         ::testing::Values(DelayCase{"seconds_5", "5", 5000}, DelayCase{"zero", "0", 1000},
                                           DelayCase{"negative", "-5", 1000},
                                           DelayCase{"seconds_100", "100", 100000},
                                           DelayCase{"seconds_9999", "9999", 9999000}),
                         ::testing::PrintToStringParamName());

}  // namespace

// The built show on monitor layouts people have: a mirrored projector, three in a row, one
// overlapping the primary, one inside it, one around it; monitors plugged in and out while
// the show runs, and the primary moving to another monitor. Whatever the layout, the picture
// and the title show on the primary monitor, every other part of every monitor is black, and
// what no monitor shows keeps the root's colour.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xtools.h"
#include "support/xwindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, black = 0, root_colour = 0x00FF00;
constexpr int area_width = 640, area_height = 480, title_size = 200;

bool inside(const Monitor& m, int x, int y)
{
    return x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height;
}

// What a pixel must be with `monitors` set, the first primary; none where the title lies.
std::optional<std::uint32_t> expected_colour(const std::vector<Monitor>& monitors, int x, int y)
{
    const Monitor& p = monitors.front();
    const int ax = p.x + (p.width - area_width) / 2, ay = p.y + (p.height - area_height) / 2;
    const int tx = ax + (area_width - title_size) / 2, ty = ay + (area_height - title_size) / 2;
    if (x >= tx && x < tx + title_size && y >= ty && y < ty + title_size)
        return std::nullopt;
    if (x >= ax && x < ax + area_width && y >= ay && y < ay + area_height)
        return red;
    for (const Monitor& m : monitors)
        if (inside(m, x, y))
            return black;
    return root_colour;
}

// The first pixel, on a 16-pixel grid, that is not what the layout wants; empty when none.
std::string first_wrong_pixel(const XServer& x, const std::vector<Monitor>& monitors)
{
    const std::vector<std::uint32_t> shot = x.grab();
    if (shot.empty())
        return "no screenshot";
    for (int y = 3; y < x.height(); y += 16)
        for (int xx = 5; xx < x.width(); xx += 16) {
            const std::optional<std::uint32_t> want = expected_colour(monitors, xx, y);
            if (want && x.pixel(shot, xx, y) != *want) {
                std::ostringstream said;
                said << "(" << xx << ", " << y << ") is " << std::hex << x.pixel(shot, xx, y)
                     << ", not " << *want;
                return said.str();
            }
        }
    return {};
}

class ShowLayouts : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 30);
    }

    // Waits until the screen is as the layout wants; the reason when it never is.
    ::testing::AssertionResult shows_layout(const XServer& x, const std::vector<Monitor>& monitors,
                                            Process& show, std::chrono::seconds timeout = 30s)
    {
        std::string wrong;
        if (wait_until([&] { return (wrong = first_wrong_pixel(x, monitors)).empty(); }, timeout))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << "; the show said: " << show.error_output();
    }

    bool start(const XServer& x, Process& show)
    {
        return run_x_tool(x, {"xsetroot", "-solid", "#00FF00"})
            && show.start({build_dir() + "/bin/tavrin"}, environment(x.display()));
    }

    static bool ends_on_a_click(const XServer& x, Process& show, int at_x, int at_y)
    {
        return x.xdotool({"mousemove", std::to_string(at_x), std::to_string(at_y), "click", "1"})
            && show.wait(30s).has_value();
    }
};

TEST_F(ShowLayouts, the_primary_shows_the_pictures_and_every_other_part_of_every_monitor_is_black)
{
    const struct {
        const char* name;
        int width, height;
        std::vector<Monitor> monitors;  // the first is primary
        int click_x, click_y;           // on a cover where there is one, else on the pictures
    } layouts[] = {
        {"a monitor mirroring the primary", 800, 600, {{0, 0, 800, 600}, {0, 0, 800, 600}}, 400, 300},
        {"three in a row, the primary in the middle", 2080, 600,
         {{640, 0, 800, 600}, {0, 0, 640, 480}, {1440, 0, 640, 480}}, 1700, 200},
        {"a monitor overlapping the primary", 1200, 600, {{0, 0, 800, 600}, {400, 0, 800, 600}}, 1000, 300},
        {"a monitor inside the primary", 1024, 768, {{0, 0, 1024, 768}, {100, 100, 640, 480}}, 500, 400},
        {"a monitor around the primary", 1200, 800, {{200, 100, 800, 600}, {0, 0, 1200, 800}}, 100, 700},
    };
    for (const bool managed : {false, true})
        for (const auto& layout : layouts) {
            // twm puts a title bar above every window, the show's too (it reads no hint that
            // asks for none); only above a primary at the screen's top edge is it out of sight.
            if (managed && layout.monitors.front().y != 0)
                continue;
            SCOPED_TRACE(std::string(layout.name) + (managed ? ", under a window manager" : ""));
            XServer x(layout.width, layout.height);
            ASSERT_TRUE(x.ok());
            ASSERT_TRUE(set_monitors(x, layout.monitors));
            std::optional<WindowManager> manager;
            if (managed) {
                manager.emplace(x.display());
                ASSERT_TRUE(manager->ok());
            }
            Process show;
            ASSERT_TRUE(start(x, show));
            EXPECT_TRUE(shows_layout(x, layout.monitors, show));
            EXPECT_TRUE(ends_on_a_click(x, show, layout.click_x, layout.click_y)) << "still running";
        }
}

TEST_F(ShowLayouts, a_monitor_plugged_in_is_covered_and_one_unplugged_is_released)
{
    XServer x(1440, 600);
    ASSERT_TRUE(x.ok());
    const std::vector<Monitor> alone{{0, 0, 800, 600}};
    const std::vector<Monitor> with_another{{0, 0, 800, 600}, {800, 0, 640, 480}};
    ASSERT_TRUE(set_monitors(x, alone));
    Process show;
    ASSERT_TRUE(start(x, show));
    ASSERT_TRUE(shows_layout(x, alone, show));

    ASSERT_TRUE(add_monitor(x, "PLUGGED", with_another[1]));
    const auto plugged = std::chrono::steady_clock::now();
    EXPECT_TRUE(shows_layout(x, with_another, show, 10s)) << "the new monitor is not covered";
    RecordProperty("covered_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::steady_clock::now() - plugged)
                                                      .count()));

    ASSERT_TRUE(remove_monitor(x, "PLUGGED"));
    EXPECT_TRUE(shows_layout(x, alone, show, 10s)) << "the unplugged monitor's cover stayed";
    EXPECT_TRUE(ends_on_a_click(x, show, 400, 300)) << "still running";
}

TEST_F(ShowLayouts, the_show_moves_to_a_new_primary_monitor)
{
    XServer x(1440, 600);
    ASSERT_TRUE(x.ok());
    const std::vector<Monitor> before{{0, 0, 800, 600}, {800, 0, 640, 480}};
    const std::vector<Monitor> after{{800, 0, 640, 480}, {0, 0, 800, 600}};
    ASSERT_TRUE(set_monitors(x, before));
    Process show;
    ASSERT_TRUE(start(x, show));
    ASSERT_TRUE(shows_layout(x, before, show));
    ASSERT_TRUE(set_monitors(x, after));
    EXPECT_TRUE(shows_layout(x, after, show, 10s)) << "the pictures did not move";
    EXPECT_TRUE(ends_on_a_click(x, show, 400, 300)) << "still running after a click on the old primary";
}

}  // namespace

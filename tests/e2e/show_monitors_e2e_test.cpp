// The built show on one X screen split into two monitors: the pictures on the primary one,
// the other covered black with the pointer hidden there too, and a key or a click there ends
// the show like one on the pictures.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/xtools.h"
#include "support/bmpfixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, black = 0, root_colour = 0x00FF00;
const Monitor primary{0, 0, 800, 600};
const Monitor other{800, 0, 640, 480};

class ShowOnTwoMonitors : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 5);
    }

    // The window that lies exactly over the other monitor.
    unsigned long cover_of_other(const XServer& x) const
    {
        for (const auto& w : x.mapped_windows())
            if (w.x == other.x && w.y == other.y && w.width == other.width && w.height == other.height)
                return w.id;
        return 0;
    }

    bool other_is_black(const XServer& x, const std::vector<std::uint32_t>& shot) const
    {
        for (int y = other.y; y < other.y + other.height; y += 16)
            for (int xx = other.x; xx < other.x + other.width; xx += 16)
                if (x.pixel(shot, xx, y) != black)
                    return false;
        return true;
    }
};

TEST_F(ShowOnTwoMonitors, the_other_monitor_is_black_without_a_pointer_and_input_there_ends_the_show)
{
    struct Case {
        const char* name;
        std::vector<std::string> input;  // xdotool arguments; %c is the cover's window id
    };
    const Case cases[] = {
        {"a key there", {"windowfocus", "--sync", "%c", "key", "space"}},
        {"a left click there", {"mousemove", "1100", "240", "click", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XServer x(1440, 600);
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(set_monitors(x, {primary, other}));
        ASSERT_TRUE(run_x_tool(x, {"xsetroot", "-solid", "#00FF00"}));  // whatever no window covers
        Process show;
        ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, environment(x.display())));
        std::vector<std::uint32_t> shot;
        // the 640 x 480 area in the middle of the primary monitor
        ASSERT_TRUE(wait_until([&] {
            shot = x.grab();
            return !shot.empty() && x.pixel(shot, 80 + 10, 60 + 10) == red && cover_of_other(x) != 0
                && other_is_black(x, shot);
        }, 30s)) << show.error_output();
        EXPECT_EQ(x.pixel(shot, 1000, 550), root_colour);  // below the other monitor: no monitor there

        ASSERT_TRUE(x.xdotool({"mousemove", "1100", "240"}));
        EXPECT_TRUE(wait_until([&] { return pointer_is_blank(x); }, 10s)) << "pointer shows over the cover";
        ASSERT_TRUE(x.xdotool({"mousemove", "400", "300"}));
        EXPECT_TRUE(wait_until([&] { return pointer_is_blank(x); }, 10s)) << "pointer shows over the show";

        std::vector<std::string> input = c.input;
        for (std::string& word : input)
            if (word == "%c")
                word = std::to_string(cover_of_other(x));
        ASSERT_TRUE(x.xdotool(input));
        const auto status = show.wait(30s);
        ASSERT_TRUE(status.has_value()) << "still running after " << c.name;
        EXPECT_EQ(*status, 0) << show.error_output();
    }
}

}  // namespace

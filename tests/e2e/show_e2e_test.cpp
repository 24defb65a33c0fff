// The built show program under a private X server: it covers the screen, shows the first
// picture with the title, moves on, and ends on a key or a click; without a display it says
// why and exits 253.
#include "e2e/process.h"
#include "e2e/programfixture.h"
#include "e2e/xserver.h"
#include "support/bmpfixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, black = 0;

class ShowProgram : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        write_file(windows_dir() + "/A.BMP", solid_bmp(640, 480, red));
        write_file(windows_dir() + "/B.BMP", solid_bmp(320, 200, blue));
        write_file(ini(), "[DelayTime]\nTime=1\n[NumberSelected]\nFiles=2\n[CurrentPictures]\n"
                          "Pic0=c:\\windows\\A.BMP\nPic1=c:\\windows\\B.BMP\n");
    }

    std::string program() const { return build_dir() + "/bin/tavrin"; }

    bool covers(const XServer& x) const
    {
        for (const auto& w : x.mapped_windows())
            if (w.x == 0 && w.y == 0 && w.width == x.width() && w.height == x.height())
                return true;
        return false;
    }
};

TEST_F(ShowProgram, without_a_display_says_why_and_exits_253)
{
    Process show;
    ASSERT_TRUE(show.start({program()}, environment("")));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 253);
    EXPECT_NE(show.error_output().find("display"), std::string::npos) << show.error_output();
}

TEST_F(ShowProgram, covers_the_screen_shows_the_title_moves_on_and_ends_on_a_key)
{
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display())));
    // The 640 x 480 area lies in the middle of the screen.
    const int ox = (1024 - 640) / 2, oy = (768 - 480) / 2;
    std::vector<std::uint32_t> shot;
    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return covers(x) && !shot.empty() && x.pixel(shot, ox + 10, oy + 10) == red;
    }, 30s)) << show.error_output();
    const auto first_seen = std::chrono::steady_clock::now();
    EXPECT_EQ(x.pixel(shot, ox - 10, oy - 10), black);  // the background around the area
    const std::uint32_t title_centre = x.pixel(shot, ox + 320, oy + 240);
    EXPECT_NE(title_centre, red);  // the title lies over the picture's middle

    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 320, oy + 240) == red;
    }, 30s));
    EXPECT_GE(std::chrono::steady_clock::now() - first_seen, 8s);  // ten seconds of title

    ASSERT_TRUE(wait_until([&] {
        shot = x.grab();
        return !shot.empty() && x.pixel(shot, ox + 320, oy + 240) == blue;
    }, 30s));
    EXPECT_EQ(x.pixel(shot, ox + 10, oy + 10), black);  // the smaller picture, centred

    ASSERT_TRUE(x.xdotool({"key", "space"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a key";
    EXPECT_EQ(*status, 0) << show.error_output();
}

TEST_F(ShowProgram, a_left_click_ends_it)
{
    XServer x(800, 600);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display())));
    ASSERT_TRUE(wait_until([&] { return covers(x); }, 30s)) << show.error_output();
    ASSERT_TRUE(x.xdotool({"mousemove", "400", "300", "click", "1"}));
    const auto status = show.wait(30s);
    ASSERT_TRUE(status.has_value()) << "still running after a click";
    EXPECT_EQ(*status, 0) << show.error_output();
}

}  // namespace

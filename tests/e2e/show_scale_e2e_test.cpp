// The built show on a scaled screen draws each picture pixel as a whole square of device
// pixels, the scale rounded down: a one-pixel checkerboard stays even at each scale the help
// page names (1.5: squares of one pixel; 2 and 2.5: squares of two), and the 640 x 480 area
// stays centred on the screen.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/pagemarks.h"
#include "support/pixelsquares.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr int screen_width = 1440, screen_height = 1080;

class ShowScale : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        write_file(windows_dir() + "/CHECKER.BMP", make_bmp24(area_width, area_height, checker));
        write_file(ini(), "[DelayTime]\nTime=30\n[NumberSelected]\nFiles=1\n[CurrentPictures]\n"
                          "Pic0=c:\\windows\\CHECKER.BMP\n");
    }
};

TEST_F(ShowScale, a_one_pixel_checkerboard_stays_even_at_any_scale)
{
    struct Case {
        std::string scale;
        int n;  // device pixels a side of a picture pixel's square
    };
    std::vector<Case> cases{{"1", 1}};
    const auto marks = page_marks(read_file(build_dir() + "/share/tavrin/tavrcfg.html"), "data-scale");
    ASSERT_GE(marks.size(), 2u) << "the help page names no scales";
    for (const PageMark& mark : marks)
        cases.push_back({mark.value, std::stoi(tag_attribute(mark.tag, "data-square"))});
    for (const Case& c : cases) {
        SCOPED_TRACE("QT_SCALE_FACTOR=" + c.scale);
        XServer x(screen_width, screen_height);
        ASSERT_TRUE(x.ok());
        auto env = environment(x.display());
        env["QT_SCALE_FACTOR"] = c.scale;
        Process show;
        ASSERT_TRUE(show.start({build_dir() + "/bin/tavrin"}, env));
        std::string wrong;
        EXPECT_TRUE(wait_until([&] {
            const std::vector<std::uint32_t> shot = x.grab();
            const auto at = [&](int xx, int y) { return x.pixel(shot, xx, y); };
            wrong = shot.empty() ? "no screenshot"
                                 : first_wrong_square(at, screen_width, screen_height, c.n, checker, 100);
            return wrong.empty();
        }, 30s)) << wrong << "; the show said: " << show.error_output();
        ASSERT_TRUE(x.xdotool({"key", "space"}));
        EXPECT_TRUE(show.wait(30s).has_value()) << "still running after a key";
    }
}

}  // namespace

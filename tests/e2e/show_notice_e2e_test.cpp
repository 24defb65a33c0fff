// The built show with nothing to show says so on the screen: one line centred on black, as
// well as on its error output, in its own window (where a key still ends it) and drawing into
// the root window as a screen saver.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t black = 0;
constexpr int screen_width = 1024, screen_height = 768;

// The box around every pixel that is not black; empty when the screen is all black.
struct Box {
    // The edges start inverted, so the first pixel found sets all four through min and max. Right
    // and bottom lie one past the last pixel: a lone pixel at (500, 380) gives left 500, right
    // 501, a width of 1.
    int left = screen_width, top = screen_height, right = 0, bottom = 0;
    bool empty() const { return right <= left; }
};

Box drawn_box(const XServer& x)
{
    Box box;
    const std::vector<std::uint32_t> shot = x.grab();
    // A failed grab leaves the shot empty, which skips the scan and returns an empty box, so a
    // caller that polls just tries again.
    for (int y = 0; y < screen_height && !shot.empty(); ++y)
        for (int xx = 0; xx < screen_width; ++xx)
            if (x.pixel(shot, xx, y) != black) {
                box.left = std::min(box.left, xx);
                box.right = std::max(box.right, xx + 1);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

class ShowNotice : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The file exists but holds plain text instead of a bitmap, and it is the one picture the
        // settings name, so the show is left with none.
        write_file(windows_dir() + "/GONE.BMP", "not a picture");
        write_file(ini(), "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=1\n[CurrentPictures]\n"
                          "Pic0=c:\\windows\\GONE.BMP\n");
    }
};

TEST_F(ShowNotice, nothing_to_show_is_one_line_centred_on_black_in_either_role)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        bool input_ends_it;
    } roles[] = {
        {"its own window", {}, true},
        {"the saver role", {"-root"}, false},
    };
    for (const auto& role : roles) {
        SCOPED_TRACE(role.name);
        // Each role gets its own X server, so pixels drawn in one role cannot be measured in the
        // next.
        XServer x(screen_width, screen_height);
        ASSERT_TRUE(x.ok());
        std::vector<std::string> argv{build_dir() + "/bin/tavrin"};
        argv.insert(argv.end(), role.arguments.begin(), role.arguments.end());
        Process show;
        ASSERT_TRUE(show.start(argv, environment(x.display())));
        Box box;
        ASSERT_TRUE(wait_until([&] { return !(box = drawn_box(x)).empty(); }, 30s))
            << "nothing on the screen; the show said: " << show.error_output();
        // The poll stops at the first pixel that is not black, when the line may be only partly
        // drawn, so the box is measured again once the screen has settled.
        ASSERT_TRUE(x.settled());
        box = drawn_box(x);
        // Any stray pixel would stretch the box and shift its middle, so these checks also cover
        // the black around the line. A box from 312 to 712 has its middle at 512, half of 1024.
        const int middle_x = (box.left + box.right) / 2, middle_y = (box.top + box.bottom) / 2;
        EXPECT_NEAR(middle_x, screen_width / 2, 2) << "the line is not centred";
        EXPECT_NEAR(middle_y, screen_height / 2, 2) << "the line is not centred";
        EXPECT_GT(box.right - box.left, 200) << "too short for the sentence";
        EXPECT_LT(box.bottom - box.top, 40) << "more than one line";
        EXPECT_NE(show.error_output().find("tavrin:"), std::string::npos) << "no line on standard error";

        if (role.input_ends_it) {
            ASSERT_TRUE(x.xdotool({"key", "space"}));
        } else {
            ASSERT_TRUE(x.xdotool({"key", "space"}));
            // No status within the second means the key was ignored; the signal then ends the
            // show, so the wait below can finish.
            EXPECT_FALSE(show.wait(1s).has_value()) << "a key ended the saver";
            ASSERT_EQ(kill(show.pid(), SIGTERM), 0);
        }
        EXPECT_TRUE(show.wait(30s).has_value()) << show.how_it_ended() << "; the show said: " << show.error_output();
    }
}

}  // namespace

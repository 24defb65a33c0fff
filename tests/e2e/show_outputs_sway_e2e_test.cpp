// The built show on Wayland with several outputs (sway): the pictures on the output Qt takes
// for the primary screen, which is the first the compositor announces (X11-1 here), every
// other output black with the pointer hidden (one that overlaps the primary shows the
// pictures where it does and is black beside it); outputs plugged in are covered, a resized
// primary keeps the pictures in its middle, outputs unplugged leave the show running and,
// when it was the primary, the pictures move to the new one; on a scaled output a picture
// pixel is a whole square of device pixels; a key or a click ends the show with status 0.
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/process.h"
#include "support/pixelsquares.h"
#include "support/programfixture.h"
#include "support/sway.h"
#include "support/testuser.h"
#include "support/xtools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, black = 0;
// What sway shows where no window is: an output left uncovered is green, not black.
const std::string base_config = "xwayland disable\noutput * bg #00FF00 solid_color\n";

// The first of every 16th pixel of the output that is not what `want` says; empty when all are.
std::string first_unlike(const OutputShot& shot, const PixelAt& want)
{
    if (shot.empty())
        return "no picture of the output";
    for (int y = 0; y < shot.height; y += 16)
        for (int x = 0; x < shot.width; x += 16)
            if (shot.at(x, y) != want(x, y)) {
                std::ostringstream said;
                said << "(" << x << ", " << y << ") is " << std::hex << shot.at(x, y) << ", not " << want(x, y);
                return said.str();
            }
    return {};
}

// The first of every 16th pixel that is not black; empty when all are.
std::string not_black(const OutputShot& shot)
{
    return first_unlike(shot, [](int, int) { return black; });
}

// Whether the output shows the red picture in the middle, on black, in squares of n.
bool shows_red_picture(const OutputShot& shot, int n = 1)
{
    if (shot.empty())
        return false;
    const int ox = area_start(shot.width, area_width, n), oy = area_start(shot.height, area_height, n);
    return ox > 0 && oy > 0 && shot.at(ox, oy) == red && shot.at(ox - 1, oy) == black
        && shot.at(ox + area_width * n - 1, oy + area_height * n - 1) == red && shot.at(0, 0) == black;
}

class ShowOnSwayOutputs : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        show_one_picture(red, 30);
        ASSERT_TRUE(TestUser::get().ok()) << TestUser::get().why();
        ASSERT_TRUE(TestUser::get().own(temp.path()));
    }

    // sway with two outputs set up by `config` (modes, positions, scales), each output's
    // window put beside the one before on the X screen, so the pointer can go to each.
    std::unique_ptr<Sway> start_sway(const std::string& config)
    {
        auto sway = std::make_unique<Sway>(2400, 1300, 2, base_config + config, temp / "run");
        if (!sway->ok())
            return sway;
        int x = 0;
        for (const std::string& output : sway->outputs())
            x += sway->place_window(output, x, 0);
        return sway;
    }

    // sway as start_sway makes it, and the show on it; null, the test failed, when either
    // did not start.
    std::unique_ptr<Sway> start_sway_and_show(Process& show, const std::string& config)
    {
        auto sway = start_sway(config);
        if (!sway->ok()) {
            ADD_FAILURE() << sway->why();
            return nullptr;
        }
        EXPECT_TRUE(TestUser::get().own(temp.path()));
        auto env = environment("");
        sway->add_client_environment(env);
        env["QT_QPA_PLATFORM"] = "wayland";
        if (!show.start({build_dir() + "/bin/tavrin"}, env, {}, &TestUser::get())) {
            ADD_FAILURE() << "the show did not start";
            return nullptr;
        }
        return sway;
    }

    // Ends the show with input on the X screen (a key or a click where the pointer is) and
    // expects it to end by itself with status 0.
    static void expect_input_ends(const Sway& sway, Process& show, const std::vector<std::string>& input)
    {
        ASSERT_TRUE(sway.x().xdotool(input));
        const auto status = show.wait(30s);
        ASSERT_TRUE(status.has_value()) << "still running after the input";
        EXPECT_EQ(*status, 0) << show.error_output();
    }
};

TEST_F(ShowOnSwayOutputs, the_pictures_fill_the_first_output_the_other_is_black_and_input_there_ends_the_show)
{
    struct Case {
        const char* name;
        std::vector<std::string> input;  // xdotool arguments, the pointer on the other output
    };
    const Case cases[] = {
        {"a key there", {"key", "space"}},
        {"a left click there", {"click", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process show;
        auto sway
            = start_sway_and_show(show, "output X11-1 mode 800x600 pos 0 0\noutput X11-2 mode 640x480 pos 800 0\n");
        ASSERT_TRUE(sway);
        std::string other;
        ASSERT_TRUE(wait_until([&] {
            other = not_black(sway->grab("X11-2"));
            return shows_red_picture(sway->grab("X11-1")) && other.empty();
        }, 30s, 50ms)) << "the other output: " << other << "; the show said: " << show.error_output();

        // the windows lie side by side on the X screen: X11-1 at 0, X11-2 at 800
        ASSERT_TRUE(sway->x().xdotool({"mousemove", "400", "300"}));
        EXPECT_TRUE(wait_until([&] { return pointer_is_blank(sway->x()); }, 10s)) << "pointer shows over the show";
        ASSERT_TRUE(sway->x().xdotool({"mousemove", "1100", "240"}));
        EXPECT_TRUE(wait_until([&] { return pointer_is_blank(sway->x()); }, 10s)) << "pointer shows over the cover";
        expect_input_ends(*sway, show, c.input);
    }
}

// Where an output `offset` pixels right of the primary's left edge does not show what the
// primary shows at the same place, or is not black beyond the primary's right edge.
std::string not_like_primary_or_black(const OutputShot& primary, const OutputShot& other, int offset)
{
    if (primary.empty())
        return "no picture of the primary";
    return first_unlike(other, [&](int x, int y) {
        const bool over_primary = offset + x < primary.width && y < primary.height;
        return over_primary ? primary.at(offset + x, y) : black;
    });
}

TEST_F(ShowOnSwayOutputs, an_output_overlapping_the_primary_shows_the_pictures_there_and_black_beside_it)
{
    struct Case {
        const char* name;
        int offset;  // the other output's left edge in the primary's
    };
    const Case cases[] = {{"half over it", 400}, {"mirroring it", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process show;
        auto sway = start_sway_and_show(show, "output X11-1 mode 800x600 pos 0 0\noutput X11-2 mode 800x600 pos "
                                                  + std::to_string(c.offset) + " 0\n");
        ASSERT_TRUE(sway);
        std::string wrong;
        EXPECT_TRUE(wait_until([&] {
            const OutputShot primary = sway->grab("X11-1");
            wrong = shows_red_picture(primary) ? not_like_primary_or_black(primary, sway->grab("X11-2"), c.offset)
                                               : "the primary does not show the picture";
            return wrong.empty();
        }, 30s, 50ms)) << wrong << "; the show said: " << show.error_output();
        ASSERT_TRUE(sway->x().xdotool({"mousemove", "100", "100"}));
        expect_input_ends(*sway, show, {"key", "space"});
    }
}

TEST_F(ShowOnSwayOutputs, outputs_are_followed_as_they_are_plugged_in_resized_and_unplugged)
{
    Process show;
    auto sway = start_sway_and_show(show, "output X11-1 mode 800x600 pos 0 0\noutput X11-2 mode 640x480 pos 800 0\n"
                                          "output X11-3 mode 960x540 pos 1440 0\n");
    ASSERT_TRUE(sway);
    ASSERT_TRUE(wait_until([&] { return shows_red_picture(sway->grab("X11-1")); }, 30s, 50ms))
        << show.error_output();

    ASSERT_TRUE(sway->command("create_output"));
    std::string added;
    EXPECT_TRUE(wait_until([&] { return (added = not_black(sway->grab("X11-3"))).empty(); }, 10s, 50ms))
        << "the output plugged in: " << added;
    ASSERT_GT(sway->place_window("X11-3", 1440, 0), 0);

    // the primary grows: the pictures stay in its middle
    ASSERT_TRUE(sway->command("output X11-1 mode 1024x768"));
    EXPECT_TRUE(wait_until([&] {
        const OutputShot shot = sway->grab("X11-1");
        return shot.width == 1024 && shows_red_picture(shot) && not_black(sway->grab("X11-3")).empty();
    }, 10s, 50ms)) << "the pictures are not in the middle of the primary after it grew";

    ASSERT_TRUE(sway->unplug("X11-2"));
    ASSERT_TRUE(wait_until([&] {
        const auto names = sway->outputs();
        return std::find(names.begin(), names.end(), "X11-2") == names.end();
    }, 10s, 50ms)) << "sway kept the output";
    EXPECT_TRUE(wait_until([&] {
        return shows_red_picture(sway->grab("X11-1")) && not_black(sway->grab("X11-3")).empty();
    }, 10s, 50ms)) << "the outputs left are not right after one went";
    ASSERT_TRUE(show.running()) << show.error_output();

    // the primary goes: the first output left is the primary now, and the pictures go there
    ASSERT_TRUE(sway->unplug("X11-1"));
    EXPECT_TRUE(wait_until([&] { return shows_red_picture(sway->grab("X11-3")); }, 10s, 50ms))
        << "the pictures did not move to the output left; the show said: " << show.error_output();
    ASSERT_TRUE(show.running()) << show.error_output();
    ASSERT_TRUE(sway->x().xdotool({"mousemove", "1800", "200"}));
    expect_input_ends(*sway, show, {"key", "space"});
}

TEST_F(ShowOnSwayOutputs, on_a_scaled_output_a_picture_pixel_is_a_whole_square_of_device_pixels)
{
    write_file(windows_dir() + "/CHECKER.BMP", make_bmp24(area_width, area_height, checker));
    write_file(ini(), "[DelayTime]\nTime=30\n[NumberSelected]\nFiles=1\n[CurrentPictures]\n"
                      "Pic0=c:\\windows\\CHECKER.BMP\n");
    struct Case {
        const char* name;
        std::string config;
        int n;  // device pixels a side of a picture pixel's square on X11-1
    };
    const Case cases[] = {
        {"the primary at scale 2", "output X11-1 mode 1600x1200 scale 2\noutput X11-2 mode 640x480 pos 800 0\n", 2},
        {"the other at scale 2", "output X11-1 mode 800x600\noutput X11-2 mode 1280x960 scale 2 pos 800 0\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process show;
        auto sway = start_sway_and_show(show, c.config);
        ASSERT_TRUE(sway);
        // the top rows of the area, above the title picture
        std::string wrong;
        EXPECT_TRUE(wait_until([&] {
            const OutputShot shot = sway->grab("X11-1");
            const auto at = [&](int x, int y) { return shot.at(x, y); };
            wrong = shot.empty() ? "no picture of the output"
                                 : first_wrong_square(at, shot.width, shot.height, c.n, checker, 100);
            return wrong.empty();
        }, 30s, 50ms)) << wrong << "; the show said: " << show.error_output();
        std::string other;
        EXPECT_TRUE(wait_until([&] { return (other = not_black(sway->grab("X11-2"))).empty(); }, 10s, 50ms))
            << "the other output: " << other;
        ASSERT_TRUE(sway->x().xdotool({"mousemove", "100", "100"}));
        expect_input_ends(*sway, show, {"key", "space"});
    }
}

}  // namespace

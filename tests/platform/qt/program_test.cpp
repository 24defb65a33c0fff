/*
 * Runs the coverprobe program as a separate process and judges it from outside, by its exit status
 * and what it prints. Every run starts from an environment stripped of the display variables;
 * tests that need a screen add Qt's offscreen platform, with the screen size read from a JSON file
 * in a temporary folder. The line a successful run prints goes through parse into a Placement,
 * whose numbers are compared with the geometry expected for that screen.
 */
#include "support/process.h"
#include "support/tempdir.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Taken out of each run's environment so that the desktop the tests run on cannot decide the
// result; a case then puts back only what it is about.
const std::vector<std::string> display_variables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

std::string probe() { return test_bin_folder() + "/coverprobe"; }

// An offscreen screen of the given size, through the offscreen platform's configuration file.
std::map<std::string, std::string> offscreen_of_size(const TempDir& temp, int width, int height)
{
    // The environment carries only this file's path, so callers keep the TempDir alive until the
    // program has ended.
    const std::string config = temp / "screen.json";
    // A device pixel ratio of 1 and equal logical and base DPI leave Qt nothing to scale, so the
    // width and height given here are also the ones the program should report.
    write_file(config, "{\"screens\":[{\"name\":\"S\",\"x\":0,\"y\":0,\"width\":" + std::to_string(width)
                           + ",\"height\":" + std::to_string(height)
                           + ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    auto environment = environment_without(display_variables);
    environment["QT_QPA_PLATFORM"] = "offscreen:configfile=" + config;
    return environment;
}

struct Placement {
    int window[4];
    int client[4];
    int origin[2];
    int visible;
};

// The count covers 4 window, 4 client and 2 origin numbers and the visible flag: 11. A missing
// word or number stops sscanf early and gives less, leaving the remaining fields as they were,
// which is why callers start from a zeroed Placement. Text after the flag is not looked at.
bool parse(const std::string& out, Placement* p)
{
    return std::sscanf(out.c_str(), "window %d %d %d %d client %d %d %d %d origin %d %d visible %d",
                       &p->window[0], &p->window[1], &p->window[2], &p->window[3], &p->client[0],
                       &p->client[1], &p->client[2], &p->client[3], &p->origin[0], &p->origin[1],
                       &p->visible)
        == 11;
}

}  // namespace

TEST(Program, without_a_working_display_says_why_and_exits_253)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> extra;
        const char* said;
    };
    const Case cases[] = {
        {"no display configured", {}, "coverprobe: cannot open the display: is DISPLAY or WAYLAND_DISPLAY set?"},
        {"an X display nobody serves", {{"DISPLAY", ":9876"}}, "coverprobe: cannot open the display :9876"},
        {"a platform Qt does not have", {{"QT_QPA_PLATFORM", "nosuchplatform"}}, "coverprobe: cannot start the screen"},
    };
    for (const Case& c : cases) {
        auto environment = environment_without(display_variables);
        // insert never replaces an existing key; the case's values get in because the same names
        // were removed just before.
        environment.insert(c.extra.begin(), c.extra.end());
        const RunResult result = run({probe()}, environment);
        ASSERT_TRUE(result.finished) << c.name;
        EXPECT_EQ(result.exit_code, 253) << c.name;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << c.name << ": " << result.err;
    }
}

TEST(Program, ignores_its_command_line)
{
    // In Qt a -platform option overrides QT_QPA_PLATFORM, so handing it on would make the start
    // fail although the offscreen platform works. "-h" and "--help=no" only resemble --help: usage
    // text in place of the placement line would make parse fail.
    TempDir temp;
    // options Qt would act on, were they handed to it, an unknown option, and file names as a
    // desktop entry's %f hands them over
    const RunResult result = run({probe(), "-platform", "nosuchplatform", "--unknown", "-h",
                                  "--help=no", "/tmp/a picture.bmp", "c:\\windows"},
                                 offscreen_of_size(temp, 640, 480));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    Placement p{};
    EXPECT_TRUE(parse(result.out, &p)) << result.out;
}

TEST(Program, answers_help_and_version_without_a_display)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* printed;
    };
    const Case cases[] = {
        {"help", {"--help"}, "Usage: coverprobe [--help | --version]\n"},
        {"version", {"--version"}, "coverprobe 0\n"},
        {"the first of the two decides", {"--version", "--help"}, "coverprobe 0\n"},
        {"among ignored arguments", {"picture.bmp", "--unknown", "--help"}, "Usage: coverprobe"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv{probe()};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const RunResult result = run(argv, environment_without(display_variables));
        ASSERT_TRUE(result.finished) << c.name;
        EXPECT_EQ(result.exit_code, 0) << c.name << ": " << result.err;
        // rfind from position 0 can match only at the start, so this is a "begins with" test; the
        // last case can therefore give just the first words of the usage text.
        EXPECT_EQ(result.out.rfind(c.printed, 0), 0u) << c.name << ": " << result.out;
        EXPECT_EQ(result.err, "") << c.name;
    }
    const RunResult help = run({probe(), "--help"}, environment_without(display_variables));
    EXPECT_NE(help.out.find("Any other argument is ignored."), std::string::npos) << help.out;
}

TEST(Program, an_answer_that_cannot_be_written_is_a_failure)
{
    // The shell takes the argument after the script as $0, so the program's path needs no quoting
    // inside it, and exec makes the exit status the program's own. On Linux, writes to /dev/full
    // fail with "no space left".
    const RunResult result = run({"/bin/sh", "-c", "exec \"$0\" --help >/dev/full", probe()},
                                 environment_without(display_variables));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("coverprobe: cannot write to standard output"), std::string::npos)
        << result.err;
}

TEST(Program, maximized_popup_covers_the_screen_with_the_640x480_area_in_the_middle)
{
    struct Case {
        int width, height;
        int origin_x, origin_y;
    };
    // The origin is half of what the screen has beyond 640x480: 1920x1080 gives 1280 / 2 = 640 and
    // 600 / 2 = 300, 801x601 gives 161 / 2 = 80 and 121 / 2 = 60, and 600x400 gives -40 / 2 = -20
    // and -80 / 2 = -40.
    const Case cases[] = {
        {640, 480, 0, 0},
        {1024, 768, 192, 144},
        {1920, 1080, 640, 300},
        {801, 601, 80, 60},     // halves truncate
        {600, 400, -20, -40},   // a smaller screen crops the area evenly
    };
    for (const Case& c : cases) {
        TempDir temp;
        const RunResult result = run({probe()}, offscreen_of_size(temp, c.width, c.height));
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exit_code, 0) << result.err;  // ended by its key press, status 0
        Placement p{};
        ASSERT_TRUE(parse(result.out, &p)) << result.out;
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(p.window[0], 0) << name;
        EXPECT_EQ(p.window[1], 0) << name;
        EXPECT_EQ(p.window[2], c.width) << name;
        EXPECT_EQ(p.window[3], c.height) << name;
        EXPECT_EQ(p.origin[0], c.origin_x) << name;
        EXPECT_EQ(p.origin[1], c.origin_y) << name;
        // Client coordinates count from the origin, not from the screen's corner, and the third
        // number is a right edge, not a width: at 1024x768 the client area runs from -192 to 832.
        EXPECT_EQ(p.client[0], -c.origin_x) << name;
        EXPECT_EQ(p.client[2], c.width - c.origin_x) << name;
        EXPECT_EQ(p.visible, 1) << name;
    }
}

// The built show under a private X server when what it writes to cannot take it, and when a
// tick has very many names to drop: it goes on showing and a key still ends it at once.
#include "support/process.h"
#include "support/programfixture.h"
#include "support/xserver.h"
#include "support/bmpfixture.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF;
constexpr int width = 800, height = 600;
constexpr int ax = (width - 640) / 2, ay = (height - 480) / 2;  // the area's corner on screen

class ShowStreams : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        write_file(windows_dir() + "/A.BMP", solid_bmp(640, 480, red));
        write_file(windows_dir() + "/Z.BMP", solid_bmp(640, 480, blue));
    }

    std::string program() const { return build_dir() + "/bin/tavrin"; }

    // Settings naming `names` in order, one second each.
    void store_pictures(const std::vector<std::string>& names)
    {
        std::string text = "[DelayTime]\nTime=1\n[NumberSelected]\nFiles="
            + std::to_string(names.size()) + "\n[CurrentPictures]\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += "Pic" + std::to_string(i) + "=" + names[i] + "\n";
        write_file(ini(), text);
    }

    bool shows(const XServer& x, std::uint32_t colour) const
    {
        const auto shot = x.grab();
        return !shot.empty() && x.pixel(shot, ax + 10, ay + 10) == colour;
    }

    // A key, then the show's end within a second, by itself and with status 0.
    ::testing::AssertionResult a_key_ends_it(XServer& x, Process& show) const
    {
        if (!x.xdotool({"key", "space"}))
            return ::testing::AssertionFailure() << "no key sent";
        const auto status = show.wait(1s);
        if (!status)
            return ::testing::AssertionFailure() << show.how_it_ended() << " a second after a key";
        if (*status != 0)
            return ::testing::AssertionFailure() << "status " << *status;
        return ::testing::AssertionSuccess();
    }
};

// Every line the show writes names it, Qt's warnings as much as its own: here Qt's about a
// missing run-time folder, and the show's about a missing picture.
TEST_F(ShowStreams, every_line_it_writes_begins_with_its_name)
{
    store_pictures({"c:\\windows\\GONE.BMP", "c:\\windows\\A.BMP"});
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    auto env = environment(x.display());
    env.erase("XDG_RUNTIME_DIR");
    Process show;
    ASSERT_TRUE(show.start({program()}, env));
    EXPECT_TRUE(wait_until([&] { return !show.running() || shows(x, red); }, 30s));
    EXPECT_TRUE(a_key_ends_it(x, show));
    const std::string& said = show.error_output();
    EXPECT_NE(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
    EXPECT_NE(said.find("GONE.BMP"), std::string::npos) << said;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("tavrin: ", 0), 0u) << line;
}

// Without a reader of its error output, a picture dropped at the start would end the show by
// SIGPIPE; it is dropped quietly instead and the next one shows.
TEST_F(ShowStreams, a_reader_of_its_messages_that_went_away_never_ends_the_show)
{
    store_pictures({"c:\\windows\\GONE.BMP", "c:\\windows\\A.BMP"});
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display()), {Stream::inherited, Stream::reader_gone}));
    EXPECT_TRUE(wait_until([&] { return !show.running() || shows(x, red); }, 30s));
    EXPECT_TRUE(show.running()) << show.how_it_ended();
    EXPECT_TRUE(a_key_ends_it(x, show));
}

// Two thousand names dropped at one tick say more than a pipe holds. Nobody reads it: the
// lines that do not fit are left out, the show goes on with the one good picture, and a key
// ends it.
TEST_F(ShowStreams, a_full_pipe_for_its_messages_never_holds_the_show)
{
    std::vector<std::string> names{"c:\\windows\\A.BMP"};
    for (int i = 0; i < 2000; ++i)
        names.push_back("c:\\windows\\MISSING" + std::to_string(i) + ".BMP");
    store_pictures(names);
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display()), {Stream::inherited, Stream::unread}));
    ASSERT_TRUE(wait_until([&] { return shows(x, red); }, 30s));
    // The drops come at the second tick, a second after the title's ten seconds.
    constexpr int nearly_full = 48 * 1024;  // a pipe holds 64 KiB at most
    ASSERT_TRUE(wait_until([&] { return show.unread_error_bytes() > nearly_full; }, 30s))
        << "the names were not dropped";
    EXPECT_TRUE(a_key_ends_it(x, show));
}

// A folder of 100,000 empty bitmaps between two good ones: the second tick drops them all.
// However long that takes, a key pressed meanwhile ends the show within a second.
TEST_F(ShowStreams, a_key_ends_the_show_while_a_hundred_thousand_names_are_dropped)
{
    for (int i = 0; i < 100000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/E%06d.BMP", i);
        const int fd = ::open((windows_dir() + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    XServer x(width, height);
    ASSERT_TRUE(x.ok());
    Process show;
    ASSERT_TRUE(show.start({program()}, environment(x.display())));
    ASSERT_TRUE(wait_until([&] { return shows(x, red); }, 30s)) << show.error_output();
    // No settings: the title's ten seconds, then fifteen with A.BMP alone, then the drops.
    ASSERT_TRUE(wait_until([&] { return show.error_output().find("dropped") != std::string::npos; },
                           60s));
    EXPECT_TRUE(a_key_ends_it(x, show));
}

}  // namespace

// What the setup program's help page promises about the show's delays and keys, held against
// the show itself: each claim the page marks (data-delay, data-key ...) is run on the real
// show window, with keys pressed through Qt as a user's would arrive.
#include "platform/kernel/datafolder.h"
#include "platform/qt/probe/input.h"
#include "platform/qt/probe/widgets.h"
#include "support/windowtesting.h"
#include "show/showtest.h"
#include "support/bmpfixture.h"
#include "support/files.h"
#include "support/pagemarks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace windowtesting;

namespace {

std::string help_page() { return read_file(data_folder() + "/tavrcfg.html"); }

std::vector<PageMark> marked(const std::string& name) { return page_marks(help_page(), name); }

// A key as the page names it: "Alt+X", "F10", "Esc".
struct PageKey {
    std::optional<probe::Key> key;  // none for a key the test does not know
    probe::Modifiers modifiers;
};

PageKey page_key(const std::string& name)
{
    using probe::Key;
    static const std::map<std::string, Key> keys{
        {"Space", Key::space}, {"Esc", Key::escape}, {"Enter", Key::enter},
        {"Shift", Key::shift}, {"Alt", Key::alt},    {"F4", Key::f4},
        {"F10", Key::f10},     {"A", Key::a},        {"X", Key::x},
    };
    PageKey result;
    std::string rest = name;
    for (std::size_t plus = rest.find('+'); plus != std::string::npos; plus = rest.find('+')) {
        if (rest.substr(0, plus) == "Alt")
            result.modifiers.alt = true;
        rest = rest.substr(plus + 1);
    }
    if (auto it = keys.find(rest); it != keys.end())
        result.key = it->second;
    if (result.key == Key::alt)
        result.modifiers.alt = true;  // the Alt key holds itself down
    else if (result.key == Key::shift)
        result.modifiers.shift = true;
    return result;
}

class HelpPageClaims : public ShowTest {
protected:
    void start()
    {
        open_window();
        pump_pending();
    }

    // Seconds the current phase lasts, read off the running timer.
    static long long phase_seconds() { return (timer_left() + 999) / 1000; }

    void end_of_title()
    {
        SendMessage(frame->HWindow, WM_TIMER, 1, 0);
        pump_pending();
    }
};

TEST_F(HelpPageClaims, every_delay_the_page_names_shows_a_picture_that_long)
{
    const auto delays = marked("data-delay");
    ASSERT_GE(delays.size(), 3u);
    add_picture("A.BMP", solid_bmp(10, 10, 0xFF0000));
    for (const PageMark& delay : delays) {
        const std::string& typed = delay.value;
        SCOPED_TRACE("delay " + typed);
        const std::string shown = tag_attribute(delay.tag, "data-shown");
        ASSERT_FALSE(shown.empty()) << delay.tag;
        write_ini("[DelayTime]\nTime=" + typed
                  + "\n[NumberSelected]\nFiles=1\n[CurrentPictures]\nPic0=c:\\windows\\A.BMP\n");
        start();
        end_of_title();
        EXPECT_EQ(phase_seconds(), std::stoll(shown));
        close(pump_pending);
    }
}

TEST_F(HelpPageClaims, the_title_and_the_show_without_selections_last_what_the_page_says)
{
    const auto title = marked("data-title-seconds");
    const auto scan = marked("data-scan-seconds");
    ASSERT_EQ(title.size(), 1u);
    ASSERT_EQ(scan.size(), 1u);
    // A stored delay, but no selections: every picture of c:\windows, at the show's own pace.
    write_ini("[DelayTime]\nTime=5\n");
    add_picture("A.BMP", solid_bmp(10, 10, 0xFF0000));
    add_picture("B.BMP", solid_bmp(10, 10, 0x00FF00));
    start();
    EXPECT_EQ(frame->numfiles, 2);
    EXPECT_EQ(phase_seconds(), std::stoll(title[0].value));
    end_of_title();
    EXPECT_EQ(phase_seconds(), std::stoll(scan[0].value));
}

TEST_F(HelpPageClaims, the_keys_the_page_names_end_the_show_or_leave_it_running)
{
    const auto keys = marked("data-key");
    ASSERT_GE(keys.size(), 4u);
    add_picture("A.BMP", solid_bmp(10, 10, 0xFF0000));
    for (const PageMark& mark : keys) {
        const std::string& effect = mark.value;
        SCOPED_TRACE(mark.text + " " + effect);
        const PageKey key = page_key(mark.text);
        ASSERT_TRUE(key.key.has_value()) << "a key the test does not know";
        start();
        ASSERT_NE(probe::widget_kind(window), probe::WidgetKind::none);
        probe::press(window, *key.key, key.modifiers);
        pump_pending();
        EXPECT_EQ(IsWindow(window), effect == "stays");
        close(pump_pending);
    }
}

}  // namespace

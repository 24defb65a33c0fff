/*
 * Runs modal message boxes and checks what they show, what they return and what they do to their
 * owner. Since MessageBox does not return while its box is up, ask() starts a ticker beforehand;
 * its ticks find the box, copy its appearance into a Seen and let the test's answer press a key or
 * a button. The chosen id then comes back as the result of ask(), and the test compares both. The
 * fixture starts the screen first, and a test stops there if that fails.
 */
#include "platform/user/dialogtesting.h"

#include "platform/qt/probe/messagebox.h"
#include "platform/qt/probe/ticker.h"
#include "platform/user/messagebox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace dialogtesting;

namespace {

// What the box looked like while it was up.
struct Seen : probe::BoxView {
    // Starts as true so that a run in which no box was recorded cannot pass for one that disabled
    // its owner.
    bool owner_enabled = true;
};

// Runs MessageBox and, once its box is up, records it and answers with `answer`, which is
// called again on later ticks while the box stays up (an answer that changes nothing).
int ask(HWND owner, const char* text, const char* caption, UINT type, Seen& seen,
        const std::function<void(int round)>& answer)
{
    // Counts only the ticks that found a box, so a box that is slow to appear still gets its first
    // answer as round 0.
    int round = 0;
    // The ticker must exist before MessageBox is called, because that call blocks. It refers to
    // `round` and the arguments by reference, which works because they outlive it: all of them
    // last until ask() returns.
    probe::Ticker poll(std::chrono::milliseconds(20), [&] {
        const std::optional<probe::BoxView> box = probe::shown_message_box();
        if (!box)
            return;
        // Recorded once, before the first answer, since an answer may change or close the box.
        // Only the BoxView part of `seen` is overwritten; the owner's state is filled in
        // separately, and counts as enabled when there is no owner.
        if (round == 0) {
            static_cast<probe::BoxView&>(seen) = *box;
            seen.owner_enabled = owner == nullptr || IsWindowEnabled(owner);
        }
        answer(round++);
        // `round` has already been raised here, so the limit is reached after the 51st answer,
        // about one second at 20 ms a tick.
        if (round > 50)
            probe::end_box(0);  // never answered: end the box so that the test fails, not hangs
    });
    return MessageBox(owner, text, caption, type);
}

void press(probe::Key key) { probe::press_in_box(key); }

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_screen()); }
};

TEST_F(MessageBoxTest, each_type_shows_its_buttons_and_returns_the_one_chosen)
{
    using Answer = std::function<void(int)>;
    const Answer enter = [](int) { press(probe::Key::enter); };
    const Answer escape = [](int) { press(probe::Key::escape); };
    // Escape first; when the box is still up afterwards, No.
    const Answer escape_then_no = [](int round) {
        if (round == 0)
            press(probe::Key::escape);
        else
            probe::click_box_button("&No");
    };
    // Enter chooses the default button, so in those rows `expected` is the id of `default_button`.
    // MB_DEFBUTTON3 on a box with two buttons falls back to the last one, which makes Enter return
    // IDCANCEL. The button texts keep their & marks.
    const struct {
        const char* name;
        UINT type;
        Answer answer;
        std::vector<std::string> buttons;
        const char* default_button;
        int expected;
        bool escape_ignored = false;
    } cases[] = {
        {"OK, Enter", MB_OK, enter, {"OK"}, "OK", IDOK},
        {"OK, Escape", MB_OK, escape, {"OK"}, "OK", IDOK},
        {"OK Cancel, Escape", MB_OKCANCEL, escape, {"OK", "Cancel"}, "OK", IDCANCEL},
        {"Yes No, Escape does nothing", MB_YESNO, escape_then_no, {"&Yes", "&No"}, "&Yes", IDNO,
         true},
        {"Yes No Cancel, second default", MB_YESNOCANCEL | MB_DEFBUTTON2, enter,
         {"&Yes", "&No", "Cancel"}, "&No", IDNO},
        {"Abort Retry Ignore, third default", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, enter,
         {"&Abort", "&Retry", "&Ignore"}, "&Ignore", IDIGNORE},
        {"Retry Cancel, Enter", MB_RETRYCANCEL, enter, {"&Retry", "Cancel"}, "&Retry", IDRETRY},
        {"default past the last button", MB_OKCANCEL | MB_DEFBUTTON3, enter, {"OK", "Cancel"},
         "Cancel", IDCANCEL},
    };
    for (const auto& row : cases) {
        Seen seen;
        // Tells whether Escape was ignored: Escape in round 0 and No in round 1 make 2, while a
        // box closed by Escape would leave it at 1. The returned id alone would not show that the
        // box outlived the key.
        int rounds = 0;
        const int chosen = ask(nullptr, "text", "caption", row.type, seen,
                               [&](int round) {
                                   rounds = round + 1;
                                   row.answer(round);
                               });
        EXPECT_EQ(chosen, row.expected) << row.name;
        EXPECT_EQ(seen.buttons, row.buttons) << row.name;
        EXPECT_EQ(seen.default_button, row.default_button) << row.name;
        if (row.escape_ignored) {
            EXPECT_GE(rounds, 2) << row.name << ": Escape closed the box";
        }
        // The box must be gone once the call returns, or the next row could record this one's box.
        EXPECT_FALSE(probe::message_box_open()) << row.name;
    }
}

TEST_F(MessageBoxTest, text_caption_and_icon_are_shown_as_given)
{
    const struct {
        UINT icon;
        MessageBoxIcon expected;
    } icons[] = {
        {0, MessageBoxIcon::none},
        {MB_ICONSTOP, MessageBoxIcon::stop},
        {MB_ICONQUESTION, MessageBoxIcon::question},
        {MB_ICONEXCLAMATION, MessageBoxIcon::exclamation},
        {MB_ICONINFORMATION, MessageBoxIcon::information},
    };
    for (const auto& row : icons) {
        Seen seen;
        // The tags and the & would be altered by a label that reads markup or shortcut marks, so
        // the text must come back character for character.
        ask(nullptr, "<b>C:\\A & B</b>\nsecond line", "Über", MB_OK | row.icon, seen,
            [](int) { press(probe::Key::enter); });
        EXPECT_EQ(seen.icon, row.expected);
        EXPECT_EQ(seen.title, "Über");
        EXPECT_EQ(seen.text, "<b>C:\\A & B</b>\nsecond line");  // plain text, never markup
    }
    Seen seen;
    // A null caption is replaced by a default title, while a null text simply shows as empty.
    ask(nullptr, nullptr, nullptr, MB_OK, seen, [](int) { probe::accept_box(); });
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.text, "");
}

TEST_F(MessageBoxTest, the_owner_takes_no_input_while_the_box_is_up_and_keeps_its_focus)
{
    windowtesting::RecordingClass window_class;
    HWND owner = CreateWindow(window_class.name(), "Owner", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                              nullptr, nullptr, instance(), nullptr);
    ASSERT_NE(owner, nullptr);
    // The owner is shown and given the focus first, so that there is a known focus to return to
    // after the box.
    ShowWindow(owner, SW_SHOWNORMAL);
    SetFocus(owner);
    Seen seen;
    EXPECT_EQ(ask(owner, "text", "caption", MB_OK, seen,
                  [](int) { press(probe::Key::enter); }),
              IDOK);
    // This was noted while the box was up; the next check looks at the owner after the call, when
    // it must take input again.
    EXPECT_FALSE(seen.owner_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), owner) << "the focus is not given back";

    EnableWindow(owner, FALSE);  // an owner disabled before stays so
    // The box has to put back the state it found, not simply enable its owner on the way out.
    ask(owner, "text", "caption", MB_OK, seen, [](int) { probe::accept_box(); });
    EXPECT_FALSE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST_F(MessageBoxTest, an_unknown_button_set_shows_nothing)
{
    // The button list is filled only when a box was seen, so finding it empty shows more than the
    // result 0 does: no box was recorded at all.
    Seen seen;
    EXPECT_EQ(ask(nullptr, "text", "caption", 0x000F, seen, [](int) { probe::accept_box(); }),
              0);
    EXPECT_TRUE(seen.buttons.empty());
}

}  // namespace

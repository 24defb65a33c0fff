#include "platform/user/dialogtesting.h"

#include "platform/user/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace dialogtesting;

namespace {

// What the box looked like while it was up.
struct Seen {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
    std::string default_button;
    bool owner_enabled = true;
};

std::string bytes(const QString& text) { return text.toStdString(); }

QMessageBox* open_box()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Runs MessageBox and, once its box is up, records it and answers with `answer`, which is
// called again on later ticks while the box stays up (an answer that changes nothing).
int ask(HWND owner, const char* text, const char* caption, UINT type, Seen& seen,
        const std::function<void(QMessageBox*, int round)>& answer)
{
    int round = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMessageBox* box = open_box();
        if (box == nullptr || !box->isVisible())
            return;
        if (round == 0) {
            seen.title = bytes(box->windowTitle());
            seen.text = bytes(box->text());
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen.buttons.push_back(bytes(button->text()));
            if (box->defaultButton() != nullptr)
                seen.default_button = bytes(box->defaultButton()->text());
            seen.owner_enabled = owner == nullptr || IsWindowEnabled(owner);
        }
        answer(box, round++);
        if (round > 50)
            box->done(0);  // never answered: end the box so that the test fails, not hangs
    });
    poll.start(20);
    return MessageBox(owner, text, caption, type);
}

void press(QMessageBox* box, Qt::Key key) { QTest::keyClick(box, key); }

void click(QMessageBox* box, const char* label)
{
    for (QAbstractButton* button : box->buttons())
        if (bytes(button->text()) == label)
            button->click();
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_screen()); }
};

TEST_F(MessageBoxTest, each_type_shows_its_buttons_and_returns_the_one_chosen)
{
    using Answer = std::function<void(QMessageBox*, int)>;
    const Answer enter = [](QMessageBox* box, int) { press(box, Qt::Key_Return); };
    const Answer escape = [](QMessageBox* box, int) { press(box, Qt::Key_Escape); };
    // Escape first; when the box is still up afterwards, No.
    const Answer escape_then_no = [](QMessageBox* box, int round) {
        if (round == 0)
            press(box, Qt::Key_Escape);
        else
            click(box, "&No");
    };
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
        int rounds = 0;
        const int chosen = ask(nullptr, "text", "caption", row.type, seen,
                               [&](QMessageBox* box, int round) {
                                   rounds = round + 1;
                                   row.answer(box, round);
                               });
        EXPECT_EQ(chosen, row.expected) << row.name;
        EXPECT_EQ(seen.buttons, row.buttons) << row.name;
        EXPECT_EQ(seen.default_button, row.default_button) << row.name;
        if (row.escape_ignored) {
            EXPECT_GE(rounds, 2) << row.name << ": Escape closed the box";
        }
        EXPECT_EQ(open_box(), nullptr) << row.name;
    }
}

TEST_F(MessageBoxTest, text_caption_and_icon_are_shown_as_given)
{
    const struct {
        UINT icon;
        QMessageBox::Icon expected;
    } icons[] = {
        {0, QMessageBox::NoIcon},
        {MB_ICONSTOP, QMessageBox::Critical},
        {MB_ICONQUESTION, QMessageBox::Question},
        {MB_ICONEXCLAMATION, QMessageBox::Warning},
        {MB_ICONINFORMATION, QMessageBox::Information},
    };
    for (const auto& row : icons) {
        Seen seen;
        ask(nullptr, "<b>C:\\A & B</b>\nsecond line", "Über", MB_OK | row.icon, seen,
            [](QMessageBox* box, int) { press(box, Qt::Key_Return); });
        EXPECT_EQ(seen.icon, row.expected);
        EXPECT_EQ(seen.title, "Über");
        EXPECT_EQ(seen.text, "<b>C:\\A & B</b>\nsecond line");  // plain text, never markup
    }
    Seen seen;
    ask(nullptr, nullptr, nullptr, MB_OK, seen, [](QMessageBox* box, int) { box->accept(); });
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.text, "");
}

TEST_F(MessageBoxTest, the_owner_takes_no_input_while_the_box_is_up_and_keeps_its_focus)
{
    windowtesting::RecordingClass window_class;
    HWND owner = CreateWindow(window_class.name(), "Owner", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                              nullptr, nullptr, instance(), nullptr);
    ASSERT_NE(owner, nullptr);
    ShowWindow(owner, SW_SHOWNORMAL);
    SetFocus(owner);
    Seen seen;
    EXPECT_EQ(ask(owner, "text", "caption", MB_OK, seen,
                  [](QMessageBox* box, int) { press(box, Qt::Key_Return); }),
              IDOK);
    EXPECT_FALSE(seen.owner_enabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), owner) << "the focus is not given back";

    EnableWindow(owner, FALSE);  // an owner disabled before stays so
    ask(owner, "text", "caption", MB_OK, seen, [](QMessageBox* box, int) { box->accept(); });
    EXPECT_FALSE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

TEST_F(MessageBoxTest, an_unknown_button_set_shows_nothing)
{
    Seen seen;
    EXPECT_EQ(ask(nullptr, "text", "caption", 0x000F, seen, [](QMessageBox* box, int) {
                  box->accept();
              }),
              0);
    EXPECT_TRUE(seen.buttons.empty());
}

}  // namespace

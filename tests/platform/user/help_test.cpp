#include "platform/user/dialogtesting.h"

#include "platform/kernel/datafolder.h"
#include "platform/qt/helpviewer.h"
#include "platform/user/help.h"
#include "support/files.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <chrono>

using namespace dialogtesting;

namespace {

QTextBrowser* help_window()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible())
            return browser;
    }
    return nullptr;
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_screen()); }
    void TearDown() override
    {
        show_help_from(m_folder.path(), nullptr, HELP_QUIT);
        pump_until([] { return help_window() == nullptr; });
    }
    TempDir m_folder;
};

TEST_F(HelpTest, contents_open_in_a_window_of_their_own_at_once)
{
    write_file(m_folder / "tavrcfg.html",
               "<html><head><title>Setup help</title></head><body><h1>Contents</h1>"
               "<p>Choose pictures.</p></body></html>");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_INDEX));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    QTextBrowser* browser = help_window();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Setup help"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Choose pictures.")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the caller stays usable
    EXPECT_EQ(browser->parentWidget(), nullptr);

    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_CONTENTS));
    EXPECT_EQ(help_window(), browser);  // one window serves every call

    EXPECT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_QUIT));
    EXPECT_TRUE(pump_until([] { return help_window() == nullptr; }));
}

TEST_F(HelpTest, a_page_without_title_is_titled_by_its_file)
{
    write_file(m_folder / "plain.html", "<p>text</p>");
    EXPECT_TRUE(show_help_from(m_folder.path(), "PLAIN.HLP", HELP_INDEX));
    ASSERT_NE(help_window(), nullptr);
    EXPECT_EQ(help_window()->windowTitle(), QStringLiteral("plain.html"));
}

TEST_F(HelpTest, missing_or_outside_files_say_so_and_fail)
{
    write_file(m_folder / "secret.html", "<p>outside</p>");
    make_folder(m_folder / "pages");
    for (const char* name : {"missing.hlp", "../secret.hlp", "pages/../secret.hlp", ""}) {
        EXPECT_FALSE(show_help_from(m_folder.path() + "/pages", name, HELP_INDEX)) << name;
        QTextBrowser* browser = help_window();
        ASSERT_NE(browser, nullptr) << name;
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("could not be found"))) << name;
        EXPECT_FALSE(browser->toPlainText().contains(QStringLiteral("outside"))) << name;
    }
}

TEST_F(HelpTest, the_setup_help_file_is_found_in_the_data_folder)
{
    ASSERT_TRUE(file_exists(data_folder() + "/tavrcfg.html")) << data_folder();
    EXPECT_TRUE(WinHelp(nullptr, "tavrcfg.hlp", HELP_INDEX, 0));
    ASSERT_NE(help_window(), nullptr);
    EXPECT_FALSE(help_window()->toPlainText().isEmpty());
    EXPECT_TRUE(WinHelp(nullptr, "tavrcfg.hlp", HELP_QUIT, 0));
}

TEST_F(HelpTest, opens_beside_its_dialog_and_escape_closes_only_the_help)
{
    write_file(m_folder / "tavrcfg.html", "<p>Choose pictures.</p>");
    add_template("HELPED", keyboard_dialog("HELPED"));
    HWND dialog = CreateDialog(instance(), "HELPED", nullptr, recording_proc);
    ASSERT_NE(dialog, nullptr) << dialog_error();
    ShowWindow(dialog, SW_SHOW);
    ASSERT_TRUE(pump_until([&] { return widget(dialog)->isVisible(); }));

    ASSERT_TRUE(show_help_from(m_folder.path(), "tavrcfg.hlp", HELP_INDEX, dialog));
    QTextBrowser* browser = help_window();
    ASSERT_NE(browser, nullptr);
    const QRect help = browser->frameGeometry();
    const QRect owner = widget(dialog)->window()->frameGeometry();
    EXPECT_FALSE(help.intersects(owner)) << help.x() << "," << help.y() << " over " << owner.x()
                                         << "," << owner.y();
    EXPECT_TRUE(browser->screen()->availableGeometry().contains(help));

    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_TRUE(pump_until([] { return help_window() == nullptr; }));
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(widget(dialog)->isVisible());
    DestroyWindow(dialog);
    pump_pending();
}

}  // namespace

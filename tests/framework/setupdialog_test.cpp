#include "framework/tapplication.h"
#include "framework/tdialog.h"
#include "framework/tedit.h"
#include "framework/tlistbox.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"
#include "platform/user/resources.h"
#include "support/files.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

HINSTANCE program() { return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1)); }

// The setup program's dialog as the program declares it: its own class with its icon.
class SetupDialog : public TDialog {
public:
    SetupDialog() : TDialog(nullptr, "Setup")
    {
        FileList = new TListBox(this, 111);
        SelFiles = new TListBox(this, 102);
        DirList = new TListBox(this, 108);
        TimeDelay = new TEdit(this, 114, 5);
    }
    LPCSTR GetClassName() override { return "Setup"; }
    void GetWindowClass(WNDCLASS& AWndClass) override
    {
        TDialog::GetWindowClass(AWndClass);
        AWndClass.hIcon = LoadIcon(AWndClass.hInstance, "setico");
    }
    TListBox* FileList;
    TListBox* SelFiles;
    TListBox* DirList;
    TEdit* TimeDelay;
};

class SetupApp : public TApplication {
public:
    SetupApp() : TApplication("Setup", program(), nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL) {}
    void InitMainWindow() override { MainWindow = new SetupDialog; }
};

class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Result<void> started = screen::screen_start();
        ASSERT_TRUE(started.ok()) << started.refusal().reason();
        m_app = std::make_unique<SetupApp>();
        m_app->InitInstance();
        ASSERT_EQ(m_app->Status, 0) << window_error();
        m_dialog = m_app->MainWindow->HWindow;
    }
    void TearDown() override
    {
        m_app.reset();
        QCoreApplication::processEvents();
    }
    QWidget* control(int id) { return screen::widget_for(GetDlgItem(m_dialog, id)); }
    bool focus_on(int id)
    {
        return wait_until([&] {
            QCoreApplication::processEvents();
            return GetFocus() == GetDlgItem(m_dialog, id) && QApplication::focusWidget() == control(id);
        }, std::chrono::seconds(5), std::chrono::milliseconds(2));
    }
    std::unique_ptr<SetupApp> m_app;
    HWND m_dialog = nullptr;
};

TEST_F(SetupDialogTest, the_template_makes_its_nineteen_controls)
{
    QWidget* frame = screen::widget_for(m_dialog);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tavrin Setup"));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_FALSE(frame->windowIcon().isNull());  // the class icon SETICO
    EXPECT_EQ(frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 19);

    struct Expected {
        int id;
        const char* kind;
        const char* text;
    };
    const Expected controls[] = {
        {104, "QPushButton", "Add ->"}, {105, "QPushButton", "<- Rem"},
        {106, "QPushButton", "Add All ->"}, {107, "QPushButton", "<- Rem All"},
        {1, "QPushButton", "OK"}, {2, "QPushButton", "CANCEL"}, {110, "QPushButton", "Help"},
        {102, "QListView", ""}, {111, "QListView", ""}, {108, "QListView", ""},
        {114, "QLineEdit", ""}, {150, "QLabel", ""}, {160, "QLabel", ""},
    };
    for (const Expected& e : controls) {
        QWidget* w = control(e.id);
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_TRUE(w->inherits(e.kind)) << e.id;
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(e.text)) << e.id;
        }
    }
    // the focus starts on "Add ->", which is then the default button; OK is not
    EXPECT_TRUE(qobject_cast<QPushButton*>(control(104))->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(control(1))->isDefault());
    for (int list : {102, 111, 108})
        EXPECT_EQ(control(list)->focusPolicy(), Qt::StrongFocus) << list;  // Tab reaches them
    // Every list scrolls sideways when a row is wider than it, with or without WS_HSCROLL.
    for (int list : {102, 111, 108})
        EXPECT_EQ(qobject_cast<QListView*>(control(list))->horizontalScrollBarPolicy(),
                  Qt::ScrollBarAsNeeded) << list;
    EXPECT_EQ(qobject_cast<QLineEdit*>(control(114))->maxLength(), 4);
}

TEST_F(SetupDialogTest, the_title_picture_is_bitmap_1160_centred)
{
    auto* title = qobject_cast<QLabel*>(control(160));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pixmap().size(), QSize(160, 75));
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
}

TEST_F(SetupDialogTest, tab_goes_round_the_buttons_the_lists_and_the_delay_field)
{
    QWidget* frame = screen::widget_for(m_dialog);
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame, 5000));
    ASSERT_TRUE(focus_on(104));
    for (int id : {105, 106, 107, 1, 2, 110, 102, 111, 114, 108, 104}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(focus_on(id)) << "Tab to " << id;
    }
    for (int id : {108, 114, 111}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focus_on(id)) << "Shift+Tab to " << id;
    }
}

}  // namespace

namespace {

// The template is laid out for the old system font: with the desktop's font every label
// still shows its whole text, and none covers a neighbouring control.
TEST_F(SetupDialogTest, every_label_shows_its_whole_text_beside_its_neighbours)
{
    QWidget* dialog = screen::widget_for(m_dialog);
    ASSERT_NE(dialog, nullptr);
    int labels = 0;
    for (QObject* child : dialog->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        if (label == nullptr || label->text().trimmed().isEmpty())
            continue;
        ++labels;
        const QString text = label->text().trimmed();
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width())
            << text.toStdString();
        EXPECT_GE(label->font().pointSizeF(), 0.8 * QApplication::font().pointSizeF())
            << text.toStdString();
        for (QObject* other_child : dialog->children()) {
            auto* other = qobject_cast<QWidget*>(other_child);
            if (other == nullptr || other == label)
                continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << text.toStdString() << " covers " << other->metaObject()->className();
        }
    }
    EXPECT_EQ(labels, 6);  // the template's six labels with text
}

}  // namespace

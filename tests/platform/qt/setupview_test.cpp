// The setup program's own dialog as Qt shows it: what a screen reader hears of each control,
// and the current directory shown whole or shortened to its drive and its end.
#include "platform/qt/qtscreen.h"
#include "platform/qt/qtwindows.h"
#include "support/setupfixture.h"
#include "support/files.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QAccessibleInterface>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using Rows = std::vector<std::string>;

// The setup fixture's dialog, but on the Qt screen rather than its fake one.
class SetupView : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        install_qt_screen();  // the fixture's own screen puts back the one it found
    }

    QWidget* view(int id) const { return screen::widget_for(GetDlgItem(hwnd, id)); }

    static QString accessible(QWidget* widget, QAccessible::Text what)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(what) : QStringLiteral("(no interface)");
    }

    // Qt's events handled until `condition` holds, for at most five seconds.
    static bool settles(const std::function<bool()>& condition)
    {
        return wait_until([&] {
            QCoreApplication::processEvents();
            return condition();
        }, std::chrono::seconds(5));
    }

    // The text a tooltip shows: Qt takes one that looks like markup for markup.
    static QString tooltip_shown(const QString& tip)
    {
        return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    }

    // The static as drawn, and a plain label of the same size and font showing `text`.
    static bool draws(QLabel* label, const QString& text)
    {
        QLabel reference(text, label->parentWidget());
        reference.setFont(label->font());
        reference.setAlignment(label->alignment());
        reference.setGeometry(label->geometry());
        const QImage drawn = label->grab().toImage();
        return drawn == reference.grab().toImage();
    }
};

TEST_F(SetupView, every_control_is_named_for_a_screen_reader)
{
    open();
    struct Named {
        int id;
        QAccessible::Role role;
        const char* name;
    };
    const Named controls[] = {
        {add_button, QAccessible::Button, "Add ->"},
        {rem_button, QAccessible::Button, "<- Rem"},
        {add_all_button, QAccessible::Button, "Add All ->"},
        {rem_all_button, QAccessible::Button, "<- Rem All"},
        {ok_button, QAccessible::Button, "OK"},
        {cancel_button, QAccessible::Button, "CANCEL"},
        {help_button, QAccessible::Button, "Help"},
        // Lists and the field by the label that heads them on screen.
        {selections, QAccessible::List, "Current Selections:"},
        {bitmaps, QAccessible::List, "Bitmaps in Directory:"},
        {directories, QAccessible::List, "Directory for Bitmaps:"},
        {delay_field, QAccessible::EditableText, "Delay Time (Seconds)"},  // both its labels
        {current_directory, QAccessible::StaticText, "C:\\windows"},
        {160, QAccessible::Graphic, "Tavrin Setup"},  // the picture, by the dialog's caption
    };
    for (const Named& c : controls) {
        QWidget* widget = view(c.id);
        ASSERT_NE(widget, nullptr) << c.id;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(face, nullptr) << c.id;
        EXPECT_EQ(face->role(), c.role) << c.id;
        EXPECT_EQ(face->text(QAccessible::Name).trimmed(), QString::fromUtf8(c.name)) << c.id;
    }
    // Walking the dialog as a screen reader does reaches every control, each with a name.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(screen::widget_for(hwnd));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->childCount(), 19);
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty())
            << "child " << i << " role " << child->role();
    }
}

TEST_F(SetupView, a_long_current_directory_keeps_its_drive_and_end_and_offers_the_whole)
{
    // Two long folder names, then a short one: only the drive and the last one fit.
    const std::string a(70, 'a'), b(70, 'b');
    make_folder(drive_c() + "/" + a + "/" + b + "/pics");
    write_file(drive_c() + "/" + a + "/" + b + "/pics/P.BMP", "BM");
    const std::string deep = "C:\\" + a + "\\" + b + "\\pics";
    write_ini("[SearchPath]\nDirec=" + deep + "\n[DelayTime]\nTime=9\n");
    open();
    auto* label = qobject_cast<QLabel*>(view(current_directory));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(text_of(current_directory), deep);  // the window text stays whole
    EXPECT_EQ(rows(bitmaps), (Rows{"P.BMP"}));
    const QString whole = QString::fromStdString(deep);
    EXPECT_TRUE(settles([&] { return label->toolTip() == whole; })) << label->toolTip().toStdString();
    EXPECT_EQ(accessible(label, QAccessible::Description), whole);
    EXPECT_EQ(accessible(label, QAccessible::Name), whole);
    EXPECT_TRUE(draws(label, QStringLiteral("C:\\...\\pics")));

    // One level up the last name alone is too long: it is cut from its start.
    double_click_directory("[..]");
    EXPECT_EQ(text_of(current_directory), "C:\\" + a + "\\" + b);
    EXPECT_TRUE(settles([&] { return label->toolTip().endsWith(QString::fromStdString(b)); }));
    EXPECT_FALSE(draws(label, QString::fromStdString("C:\\" + a + "\\" + b)));

    // Back at a short folder, the text shows whole and offers no tooltip.
    double_click_directory("[..]");
    double_click_directory("[..]");
    EXPECT_EQ(text_of(current_directory), "C:\\");
    EXPECT_TRUE(settles([&] { return label->toolTip().isEmpty(); }));
    EXPECT_TRUE(accessible(label, QAccessible::Description).isEmpty());
    EXPECT_TRUE(draws(label, QStringLiteral("C:\\")));
}

// Folder names may hold what looks like markup; the tooltip shows them as they are.
TEST_F(SetupView, a_long_current_directory_with_markup_in_its_names_is_offered_as_it_is)
{
    const std::string a(70, 'a'), b(70, 'b');
    const std::string last = "<b>bold<i>  &amp;";  // tags, two blanks, an entity
    make_folder(drive_c() + "/" + a + "/" + b + "/" + last);
    const std::string deep = "C:\\" + a + "\\" + b + "\\" + last;
    write_ini("[SearchPath]\nDirec=" + deep + "\n[DelayTime]\nTime=9\n");
    open();
    auto* label = qobject_cast<QLabel*>(view(current_directory));
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(text_of(current_directory), deep);
    const QString whole = QString::fromStdString(deep);
    EXPECT_TRUE(settles([&] { return !label->toolTip().isEmpty(); }));
    EXPECT_EQ(tooltip_shown(label->toolTip()).toStdString(), deep);
    EXPECT_EQ(accessible(label, QAccessible::Description), whole);
}

// Names longer than a list is wide are shown whole: the list scrolls sideways, and a row cut at
// its edge offers the whole name to the pointer and to a screen reader.
TEST_F(SetupView, every_list_scrolls_sideways_to_a_long_name_and_offers_it_whole)
{
    const std::string long_name = "A_VERY_LONG_NAME_FOR_A_PICTURE_OF_THE_SEA_AT_NIGHT.BMP";
    make_folder(drive_c() + "/pics/" + long_name.substr(0, 40));
    for (const std::string& name : {long_name, std::string("B.BMP"), std::string("C.BMP")})
        write_file(drive_c() + "/pics/" + name, "BM");
    // The long selection first: rows after it are shorter.
    const std::string picked = "c:\\pics\\" + long_name;
    write_ini("[SearchPath]\nDirec=c:\\pics\n[DelayTime]\nTime=9\n[NumberSelected]\nfiles=3\n"
              "[CurrentPictures]\nPic0=" + picked + "\nPic1=c:\\pics\\B.BMP\nPic2=c:\\pics\\C.BMP\n");
    open();
    struct Case {
        int list;
        std::string long_row;
    };
    const Case cases[] = {
        {selections, picked},
        {bitmaps, long_name},
        {directories, std::string("[").append(long_name, 0, 40).append("]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.long_row);
        auto* list = qobject_cast<QAbstractItemView*>(view(c.list));
        ASSERT_NE(list, nullptr);
        QScrollBar* sideways = list->horizontalScrollBar();
        ASSERT_TRUE(settles([&] { return sideways->isVisible() && sideways->maximum() > 0; }));
        const QString whole = QString::fromStdString(c.long_row);
        const Rows shown = rows(c.list);
        const int row = static_cast<int>(std::find(shown.begin(), shown.end(), c.long_row)
                                         - shown.begin());
        const QModelIndex index = list->model()->index(row, 0);
        ASSERT_TRUE(index.isValid());
        EXPECT_EQ(index.data(Qt::DisplayRole).toString(), whole) << "shown whole, not shortened";
        // Scrolled to its end, the row's text ends inside the list.
        sideways->setValue(sideways->maximum());
        const int text_end = list->visualRect(index).left()
            + list->fontMetrics().horizontalAdvance(whole);
        EXPECT_LE(text_end, list->viewport()->width());
        EXPECT_EQ(tooltip_shown(index.data(Qt::ToolTipRole).toString()), whole);
        // The pointer resting on the row shows the tooltip.
        const QPoint on_row = list->visualRect(index).center();
        QHelpEvent rest(QEvent::ToolTip, on_row, list->viewport()->mapToGlobal(on_row));
        QApplication::sendEvent(list->viewport(), &rest);
        EXPECT_TRUE(settles([&] { return QToolTip::isVisible(); }));
        EXPECT_EQ(tooltip_shown(QToolTip::text()), whole);
        QToolTip::hideText();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->tableInterface(), nullptr);
        QAccessibleInterface* cell = face->tableInterface()->cellAt(row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Description), whole);
        // A row that fits offers nothing more.
        const QModelIndex short_row = list->model()->index(c.list == directories ? 1 : 0, 0);
        if (short_row.row() != row) {
            EXPECT_TRUE(index.model()->data(short_row, Qt::ToolTipRole).toString().isEmpty());
        }
    }
    // With the long selection gone, the selection list has nothing to scroll to.
    select(selections, 0);
    click(rem_button);
    QScrollBar* sideways = qobject_cast<QAbstractItemView*>(view(selections))->horizontalScrollBar();
    EXPECT_TRUE(settles([&] { return !sideways->isVisible(); }));
}

// A list shows whole rows only, with and without its sideways scroll bar.
TEST_F(SetupView, every_list_shows_whole_rows_only)
{
    for (int i = 0; i < 30; ++i)
        write_file(windows_dir() + "/PICTURE" + std::to_string(i) + ".BMP", "BM");
    open();
    for (const int id : {selections, bitmaps, directories}) {
        auto* list = qobject_cast<QAbstractItemView*>(view(id));
        ASSERT_NE(list, nullptr);
        click(add_all_button);  // the selection list: rows of their full names
        ASSERT_TRUE(settles([&] { return list->model()->rowCount() > 0; })) << id;
        const int row_height = list->visualRect(list->model()->index(0, 0)).height();
        ASSERT_GT(row_height, 0);
        EXPECT_TRUE(settles([&] { return list->viewport()->height() % row_height == 0; }))
            << id << ": " << list->viewport()->height() << " pixels for rows of " << row_height;
        // Not one pixel of the last whole row is hidden under the scroll bar or the frame.
        EXPECT_GE(list->viewport()->height() / row_height, 1) << id;
    }
}

// Behind a modal message box the dialog looks as before, title picture included, and takes no
// click: the box over a folder that cannot be entered.
TEST_F(SetupView, behind_a_message_box_the_dialog_keeps_its_colours_and_takes_no_click)
{
    add_picture("A.BMP", "BM");
    make_folder(windows_dir() + "/gone");
    open();
    select(bitmaps, 0);
    QWidget* title = view(160);
    QWidget* add = view(add_button);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(add, nullptr);
    const QImage title_before = title->grab().toImage();
    QImage title_during;
    bool add_enabled = false;
    bool dialog_enabled = true;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || seen)
            return;
        seen = true;
        title_during = title->grab().toImage();
        add_enabled = add->isEnabled();
        dialog_enabled = IsWindowEnabled(hwnd);
        QTest::mouseClick(add, Qt::LeftButton);  // blocked: nothing is added
        box->accept();
    });
    poll.start(20);
    std::filesystem::remove(windows_dir() + "/gone");  // gone between the listing and the click
    double_click_directory("[gone]");
    poll.stop();
    ASSERT_TRUE(seen) << "no message box";
    EXPECT_FALSE(dialog_enabled) << "the dialog took input behind the box";
    EXPECT_TRUE(add_enabled) << "the dialog's controls were greyed";
    EXPECT_EQ(title_during, title_before) << "the title picture changed its colours";
    EXPECT_TRUE(rows(selections).empty()) << "a click reached Add -> behind the box";
    EXPECT_TRUE(IsWindowEnabled(hwnd));
    click(add_button);
    EXPECT_EQ(rows(selections).size(), 1u) << "the dialog takes clicks again";
}

}  // namespace

// The list box's Qt view on the dialog the control tests drive: its model against Qt's model
// checker, rows appended in batches, the focus mark it draws, what a screen reader is given,
// and the height of whole rows the view and the window layer agree on.
#include "platform/user/controlsfixture.h"

#include "platform/qt/probe/qtwidget.h"
#include "platform/user/controls.h"
#include "platform/user/message.h"
#include "platform/user/port/screen.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace dialogtesting;

namespace {

constexpr int unsorted = 102;
constexpr int sorted = 105;

// Collects what Qt's model checker finds wrong with the signals and counts of a model.
class ModelChecks {
public:
    explicit ModelChecks(QAbstractItemModel* model)
    {
        failures().clear();
        m_previous = qInstallMessageHandler(&ModelChecks::record);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelChecks()
    {
        m_tester.reset();
        qInstallMessageHandler(m_previous);
    }
    ModelChecks(const ModelChecks&) = delete;
    ModelChecks& operator=(const ModelChecks&) = delete;
    static std::vector<std::string>& failures()
    {
        static std::vector<std::string> found;
        return found;
    }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (context.category != nullptr && std::string(context.category) == "qt.modeltest")
            failures().push_back(text.toStdString());
    }
    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

class ListBoxTest : public ControlsTest {
protected:
    QListView* list(int id) { return probe::list_view_of(control(id)); }
    QPoint row_centre(int id, int index)
    {
        const POINT at = ControlsTest::row_centre(id, index);
        return QPoint(at.x, at.y);
    }
    LRESULT text_message(int id, UINT message, int index, const std::string& text)
    {
        return send(id, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    }
    void append_names(int id, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            text_message(id, LB_ADDSTRING, 0, "row " + std::to_string(i));
    }
    std::vector<std::string> rows(int id)
    {
        std::vector<std::string> found;
        for (LRESULT i = 0, count = send(id, LB_GETCOUNT); i < count; ++i)
            found.push_back(row(id, static_cast<int>(i)));
        return found;
    }
    // The texts the view shows, once it knows `count` rows.
    std::vector<QString> shown(int id, int count)
    {
        QAbstractItemModel* model = list(id)->model();
        EXPECT_TRUE(pump_until([&] { return model->rowCount() == count; }))
            << "the view knows " << model->rowCount() << " rows of " << count;
        std::vector<QString> texts;
        for (int i = 0; i < model->rowCount(); ++i)
            texts.push_back(model->index(i, 0).data().toString());
        return texts;
    }
};

// One step of the program on a list: a message and the result it must give.
struct Step {
    UINT message;
    int index;
    const char* text;
    LRESULT result;
};
Step add_row(const char* text, LRESULT result) { return {LB_ADDSTRING, 0, text, result}; }
Step insert_row(int index, const char* text, LRESULT result)
{
    return {LB_INSERTSTRING, index, text, result};
}
Step delete_row(int index, LRESULT result) { return {LB_DELETESTRING, index, nullptr, result}; }
Step select_row(int index, LRESULT result) { return {LB_SETCURSEL, index, nullptr, result}; }
Step reset_rows() { return {LB_RESETCONTENT, 0, nullptr, 0}; }

TEST_F(ListBoxTest, appends_mixed_with_other_changes_keep_rows_selection_and_view_in_step)
{
    struct Case {
        const char* what;
        int id;
        std::vector<Step> steps;
        std::vector<std::string> rows;
        LRESULT selection;
    };
    const Case cases[] = {
        {"an insert between appends", unsorted,
         {add_row("a", 0), add_row("b", 1), insert_row(1, "x", 1), add_row("c", 3), delete_row(0, 3), add_row("d", 3)},
         {"x", "b", "c", "d"}, LB_ERR},
        {"inserts at the end of waiting rows", unsorted,
         {add_row("a", 0), add_row("b", 1), insert_row(2, "c", 2), insert_row(-1, "d", 3), insert_row(5, "e", LB_ERR)},
         {"a", "b", "c", "d"}, LB_ERR},
        {"a waiting row deleted", unsorted,
         {add_row("a", 0), add_row("b", 1), add_row("c", 2), delete_row(2, 2), delete_row(5, LB_ERR), add_row("d", 2)},
         {"a", "b", "d"}, LB_ERR},
        {"a reset drops waiting rows", unsorted,
         {add_row("a", 0), add_row("b", 1), reset_rows(), add_row("c", 0)}, {"c"}, LB_ERR},
        {"the selection stays while rows are appended", unsorted,
         {add_row("a", 0), add_row("b", 1), select_row(1, 1), add_row("c", 2), add_row("d", 3)},
         {"a", "b", "c", "d"}, 1},
        {"a waiting row selected", unsorted,
         {add_row("a", 0), add_row("b", 1), add_row("c", 2), select_row(2, 2), add_row("d", 3)},
         {"a", "b", "c", "d"}, 2},
        {"sorted: unsigned byte order, a new row after equal ones", sorted,
         {add_row("b", 0), add_row("a", 0), add_row("B", 0), add_row("b", 3), add_row("\xff", 4), add_row("ab", 2)},
         {"B", "a", "ab", "b", "b", "\xff"}, LB_ERR},
        {"sorted: in-order rows wait, one between them does not", sorted,
         {add_row("a", 0), add_row("b", 1), add_row("c", 2), add_row("bb", 2), add_row("d", 4)},
         {"a", "b", "bb", "c", "d"}, LB_ERR},
        {"sorted after an insert out of order: before the first greater row", sorted,
         {add_row("b", 0), add_row("d", 1), insert_row(0, "z", 0), add_row("c", 0), add_row("zz", 4), delete_row(1, 4),
          add_row("e", 3)},
         {"c", "b", "d", "e", "zz"}, LB_ERR},
        {"sorted again after a reset of rows out of order", sorted,
         {add_row("b", 0), insert_row(0, "z", 0), reset_rows(), add_row("m", 0), add_row("a", 0), add_row("n", 2), add_row("b", 1)},
         {"a", "b", "m", "n"}, LB_ERR},
    };
    for (const Case& c : cases) {
        send(unsorted, LB_RESETCONTENT);
        send(sorted, LB_RESETCONTENT);
        pump_pending();
        ModelChecks checks(list(c.id)->model());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            const LRESULT result = s.text != nullptr ? text_message(c.id, s.message, s.index, s.text)
                                                     : send(c.id, s.message, static_cast<WPARAM>(s.index));
            EXPECT_EQ(result, s.result) << c.what << ", step " << i;
        }
        EXPECT_EQ(rows(c.id), c.rows) << c.what;
        EXPECT_EQ(send(c.id, LB_GETCURSEL), c.selection) << c.what;
        std::vector<QString> expected;
        for (const std::string& row : c.rows)  // a byte that is no UTF-8 shows as its value
            expected.push_back(row == "\xff" ? QStringLiteral("\\xFF") : QString::fromUtf8(row));
        EXPECT_EQ(shown(c.id, static_cast<int>(c.rows.size())), expected) << c.what;
        EXPECT_EQ(ModelChecks::failures(), std::vector<std::string>{}) << c.what;
    }
    EXPECT_TRUE(codes_for(unsorted).empty());  // none of this was the user's doing
}

TEST_F(ListBoxTest, a_large_batch_of_appends_is_all_there_for_keys_clicks_and_selection)
{
    constexpr int total = 20000;
    enum class Action { end_key, down_key, select_last_then_up, select_last_then_click_near_it };
    struct Case {
        const char* what;
        int shown_first;  // rows the view learns, and the row selected, before the big batch
        int selected_first;
        Action action;
        int selection;
        std::vector<std::pair<int, int>> insertions;  // what the view is told, in order
    };
    const Case cases[] = {
        {"End key from the first row", 1, 0, Action::end_key, total - 1, {{0, 0}, {1, total - 1}}},
        {"End key from the middle of a first batch", 100, 50, Action::end_key, total - 1,
         {{0, 99}, {100, total - 1}}},
        {"Down key from the last row shown so far", 100, 99, Action::down_key, 100,
         {{0, 99}, {100, total - 1}}},
        {"the program selects the last row, then Up", 0, -1, Action::select_last_then_up,
         total - 2, {{0, total - 1}}},
        {"the program selects the last row, then a click on one above", 0, -1,
         Action::select_last_then_click_near_it, total - 3, {{0, total - 1}}},
    };
    for (const Case& c : cases) {
        send(unsorted, LB_RESETCONTENT);
        pump_pending();
        Recorder::get().commands.clear();
        QListView* view = list(unsorted);
        ModelChecks checks(view->model());
        std::vector<std::pair<int, int>> insertions;
        const QMetaObject::Connection watch = QObject::connect(
            view->model(), &QAbstractItemModel::rowsInserted,
            [&](const QModelIndex&, int first, int last) { insertions.emplace_back(first, last); });
        append_names(unsorted, 0, c.shown_first);
        if (c.shown_first > 0)
            shown(unsorted, c.shown_first);
        if (c.selected_first >= 0)
            send(unsorted, LB_SETCURSEL, static_cast<WPARAM>(c.selected_first));
        append_names(unsorted, c.shown_first, total - c.shown_first);
        switch (c.action) {
        case Action::end_key: QTest::keyClick(view, Qt::Key_End); break;
        case Action::down_key: QTest::keyClick(view, Qt::Key_Down); break;
        case Action::select_last_then_up:
            EXPECT_EQ(send(unsorted, LB_SETCURSEL, total - 1), total - 1) << c.what;
            QTest::keyClick(view, Qt::Key_Up);
            break;
        case Action::select_last_then_click_near_it: {
            EXPECT_EQ(send(unsorted, LB_SETCURSEL, total - 1), total - 1) << c.what;
            const QPoint at = row_centre(unsorted, total - 3);
            EXPECT_TRUE(view->viewport()->rect().contains(at)) << c.what << ": scrolled to the end";
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        }
        ASSERT_TRUE(pump_until([] { return !codes_for(unsorted).empty(); })) << c.what;
        EXPECT_EQ(codes_for(unsorted).back(), LBN_SELCHANGE) << c.what;
        EXPECT_EQ(send(unsorted, LB_GETCURSEL), c.selection) << c.what;
        EXPECT_EQ(view->model()->rowCount(), total) << c.what;
        EXPECT_EQ(insertions, c.insertions) << c.what;
        EXPECT_EQ(ModelChecks::failures(), std::vector<std::string>{}) << c.what;
        QObject::disconnect(watch);
    }
}

bool has_dark_pixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100)
                return true;
        }
    }
    return false;
}

TEST_F(ListBoxTest, rows_appended_to_a_shown_list_reach_the_screen_with_no_other_event)
{
    QListView* view = list(unsorted);
    ASSERT_FALSE(has_dark_pixels(view->viewport()->grab().toImage()));  // empty: all background
    for (int i = 0; i < 5; ++i)
        text_message(unsorted, LB_ADDSTRING, 0, "WWWWWWWW");
    // Only waiting here, no event of ours: the view must learn of the rows by itself.
    ASSERT_TRUE(pump_until([&] { return view->model()->rowCount() == 5; }));
    EXPECT_TRUE(has_dark_pixels(view->viewport()->grab().toImage()));
}

// Pixels of `colour` down the left edge of `box` (where the focus mark runs and no text is).
int marks_down_the_left(const QImage& image, const QRect& box, QRgb colour)
{
    int found = 0;
    for (int y = std::max(box.top(), 0); y <= std::min(box.bottom(), image.height() - 1); ++y)
        found += (image.pixel(box.left(), y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return found;
}

TEST_F(ListBoxTest, the_focus_is_drawn_round_the_selected_row_or_inside_an_empty_frame)
{
    struct Case {
        const char* what;
        int rows;
        int selection;  // -1: none
        int marked;     // the row that should carry the mark; -1: the whole inside
    };
    const Case cases[] = {
        {"empty list", 0, -1, -1},
        {"rows, none selected: the top row", 3, -1, 0},
        {"the selected row", 3, 1, 1},
    };
    QListView* view = list(unsorted);
    for (const Case& c : cases) {
        send(unsorted, LB_RESETCONTENT);
        append_names(unsorted, 0, c.rows);
        send(unsorted, LB_SETCURSEL, static_cast<WPARAM>(c.selection));
        ASSERT_TRUE(pump_until([&] { return view->model()->rowCount() == c.rows; })) << c.what;
        const QRect box = c.marked < 0 ? view->viewport()->rect()
                                       : view->visualRect(view->model()->index(c.marked, 0));
        const QRgb colour = view->palette().color(c.marked == c.selection && c.marked >= 0
                                                      ? QPalette::HighlightedText : QPalette::Text).rgb();
        SetFocus(GetDlgItem(m_dialog, 104));
        ASSERT_TRUE(pump_until([&] { return !view->hasFocus(); })) << c.what;
        EXPECT_EQ(marks_down_the_left(view->viewport()->grab().toImage(), box, colour), 0) << c.what;
        SetFocus(GetDlgItem(m_dialog, unsorted));
        ASSERT_TRUE(pump_until([&] { return view->hasFocus(); })) << c.what;
        EXPECT_GE(marks_down_the_left(view->viewport()->grab().toImage(), box, colour),
                  box.height() / 3) << c.what;  // dotted: every other pixel
        EXPECT_EQ(send(unsorted, LB_GETCURSEL), c.selection) << c.what << ": the focus selected a row";
    }
}

// A screen reader's way into the list: a row's Toggle action and the table's row selection
// choose the row as a click does (the dialog hears LBN_SELCHANGE), and a row cut at the edge
// describes itself by its whole text.
TEST_F(ListBoxTest, rows_for_a_screen_reader_are_chosen_as_a_click_chooses_them)
{
    const std::string wide(300, 'W');
    for (const std::string& text : {std::string("short"), wide, std::string("last")})
        text_message(unsorted, LB_ADDSTRING, 0, text);
    QListView* view = list(unsorted);
    ASSERT_TRUE(pump_until([&] { return view->model()->rowCount() == 3; }));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 3);
    EXPECT_EQ(face->child(1)->text(QAccessible::Name), QString::fromStdString(wide));
    EXPECT_EQ(face->child(1)->text(QAccessible::Description), QString::fromStdString(wide));
    EXPECT_TRUE(face->child(0)->text(QAccessible::Description).isEmpty());  // shown whole

    Recorder::get().clear();
    QAccessibleActionInterface* action = face->child(1)->actionInterface();
    ASSERT_NE(action, nullptr);
    // The action returns before the choice is made, so that nothing the choice starts (a
    // message box) holds the reader's call; the next pass of the event loop makes it.
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(send(unsorted, LB_GETCURSEL), LB_ERR);
    ASSERT_TRUE(pump_until([&] { return send(unsorted, LB_GETCURSEL) == 1; }));
    EXPECT_EQ(codes_for(unsorted), std::vector<WORD>{LBN_SELCHANGE});
    EXPECT_TRUE(face->child(1)->state().selected);

    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->selectRow(2));
    EXPECT_EQ(send(unsorted, LB_GETCURSEL), 2);
    EXPECT_EQ(table->selectedRows(), QList<int>{2});
    EXPECT_FALSE(table->isRowSelected(1));
    EXPECT_FALSE(table->selectRow(3));  // past the last row
}

// What Qt's item views tell a list's accessible interface of each change of their model
// while a screen reader is there (Qt's offscreen screen has no reader, so it tells nothing).
class TellsLikeAView {
public:
    explicit TellsLikeAView(QListView* view) : m_view(view)
    {
        QAbstractItemModel* model = view->model();
        using Change = QAccessibleTableModelChangeEvent;
        m_connections = {
            QObject::connect(model, &QAbstractItemModel::rowsInserted,
                             [this](const QModelIndex&, int first, int last) { tell(Change::RowsInserted, first, last); }),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved,
                             [this](const QModelIndex&, int first, int last) { tell(Change::RowsRemoved, first, last); }),
            QObject::connect(model, &QAbstractItemModel::modelReset, [this] { tell(Change::ModelReset, -1, -1); }),
            QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { tell(Change::ModelReset, -1, -1); }),
        };
    }
    ~TellsLikeAView()
    {
        for (const QMetaObject::Connection& connection : m_connections)
            QObject::disconnect(connection);
    }
    TellsLikeAView(const TellsLikeAView&) = delete;
    TellsLikeAView& operator=(const TellsLikeAView&) = delete;

private:
    void tell(QAccessibleTableModelChangeEvent::ModelChangeType type, int first, int last)
    {
        QAccessibleTableModelChangeEvent event(m_view, type);
        event.setFirstRow(first);
        event.setLastRow(last);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(m_view);
        if (face != nullptr && face->tableInterface() != nullptr)
            face->tableInterface()->modelChange(&event);
    }

    QListView* m_view;
    std::vector<QMetaObject::Connection> m_connections;
};

// A reader's questions about a row change no rows: rows appended meanwhile reach the reader
// when the view shows them, and the row asked about lives on through its answer. (Reading a
// row used to tell the view of the new rows, which made the list forget, and free, the very row
// that was answering.)
TEST_F(ListBoxTest, a_readers_question_about_a_row_changes_no_rows_while_more_are_appended)
{
    append_names(unsorted, 0, 3);
    QListView* view = list(unsorted);
    ASSERT_TRUE(pump_until([&] { return view->model()->rowCount() == 3; }));
    const TellsLikeAView tells(view);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(face, nullptr);
    QAccessibleInterface* row = face->child(2);
    ASSERT_NE(row, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(row);

    append_names(unsorted, 3, 2);  // shown from the next pass of the event loop
    EXPECT_TRUE(row->isValid());
    EXPECT_EQ(QAccessible::accessibleInterface(id), row);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("row 2"));
    EXPECT_FALSE(row->state().selected);
    EXPECT_FALSE(row->rect().isEmpty());
    EXPECT_EQ(QAccessible::accessibleInterface(id), row);
    EXPECT_EQ(face->childCount(), 3);  // as the view shows them
    EXPECT_EQ(view->model()->rowCount(), 3);

    ASSERT_TRUE(pump_until([&] { return face->childCount() == 5; }));
    EXPECT_EQ(face->child(4)->text(QAccessible::Name), QStringLiteral("row 4"));
}

// After a change of the rows, each row the reader is given reads the row now at its place; the
// rows above an append keep the objects the reader holds.
TEST_F(ListBoxTest, after_each_change_of_the_rows_a_readers_row_reads_the_row_at_its_place)
{
    struct Case {
        const char* what;
        Step change;
        int rows;            // after the change
        const char* second;  // what row 2 reads then, if there is one
        bool kept;           // whether row 2 is the object the reader had before
    };
    const Case cases[] = {
        {"appended", add_row("row 9", 5), 6, "row 2", true},
        {"inserted above", insert_row(1, "new", 1), 6, "row 1", false},
        {"deleted above", delete_row(0, 4), 4, "row 3", false},
        {"itself deleted", delete_row(2, 4), 4, "row 3", false},
        {"all reset", reset_rows(), 0, nullptr, false},
    };
    QListView* view = list(unsorted);
    const TellsLikeAView tells(view);
    for (const Case& c : cases) {
        send(unsorted, LB_RESETCONTENT);
        append_names(unsorted, 0, 5);
        ASSERT_TRUE(pump_until([&] { return view->model()->rowCount() == 5; })) << c.what;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; i < face->childCount(); ++i)
            ASSERT_NE(face->child(i), nullptr) << c.what;  // every row known to the reader
        const QAccessibleInterface* second = face->child(2);

        EXPECT_EQ(text_message(unsorted, c.change.message, c.change.index, c.change.text ? c.change.text : ""),
                  c.change.result) << c.what;
        ASSERT_TRUE(pump_until([&] { return face->childCount() == c.rows; })) << c.what;
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(face->child(i)->text(QAccessible::Name), QString::fromStdString(row(unsorted, i)))
                << c.what << ", row " << i;
        if (c.second != nullptr) {
            EXPECT_EQ(face->child(2)->text(QAccessible::Name), QString::fromLatin1(c.second)) << c.what;
            EXPECT_EQ(face->child(2) == second, c.kept) << c.what;
        }
    }
}

// The frame holds whole rows (above the room of a sideways bar when the style has one), at
// least one, and the window layer's rectangle says so; with LBS_NOINTEGRALHEIGHT it keeps the
// height it was given and shows the part of a row that fits. A page (of the keys) is the whole
// rows in view either way.
TEST_F(ListBoxTest, the_frame_holds_whole_rows_and_a_page_is_the_rows_in_view)
{
    append_names(unsorted, 0, 1);
    QListView* model_list = list(unsorted);
    ASSERT_TRUE(pump_until([&] { return model_list->model()->rowCount() == 1; }));
    const int row = model_list->visualRect(model_list->model()->index(0, 0)).height();
    const int frame = 2 * model_list->frameWidth();
    const int bar = model_list->horizontalScrollBar()->sizeHint().height();
    ASSERT_GT(row, 1);
    struct Case {
        const char* what;
        DWORD style;
        int asked;
        int height;      // of the frame, as the window layer and the view have it
        int rows_shown;  // whole rows in the view
        bool part_row;   // the part of a row shown below them
    };
    const Case cases[] = {
        {"three rows and a half asked", 0, frame + 3 * row + row / 2, frame + 3 * row, 3, false},
        {"rows above a sideways bar", WS_HSCROLL, frame + bar + 3 * row + row / 2,
         frame + bar + 3 * row, 3, false},
        {"too low for one row", 0, row / 2, frame + row, 1, false},
        {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT, frame + 3 * row + row / 2,
         frame + 3 * row + row / 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND hwnd = CreateWindow("LISTBOX", "",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | c.style,
                                 150, 4, 100, c.asked, m_dialog, reinterpret_cast<HMENU>(300),
                                 instance(), nullptr);
        ASSERT_NE(hwnd, nullptr);
        // With WS_HSCROLL, a row wider than the list brings the bar whose room is kept.
        const bool with_bar = (c.style & WS_HSCROLL) != 0;
        const std::string wide(80, 'W');
        for (int i = 0; i < 20; ++i)
            send(300, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(i == 0 && with_bar ? wide.c_str() : "row"));
        QListView* view = probe::list_view_of(hwnd);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(pump_until([&] {
            return view->model()->rowCount() == 20 && view->height() == c.height
                && view->horizontalScrollBar()->isVisible() == with_bar;
        })) << view->height();
        RECT r{};
        ASSERT_TRUE(GetClientRect(hwnd, &r));
        EXPECT_EQ(r.bottom - r.top, c.height);
        EXPECT_EQ(r.right - r.left, 100);
        const int shown = view->viewport()->height();
        EXPECT_EQ(shown / row, c.rows_shown) << shown;
        EXPECT_EQ(shown % row != 0, c.part_row) << shown;
        EXPECT_EQ(port::the_screen().list_page_rows(hwnd), c.rows_shown) << "what a page is";
        DestroyWindow(hwnd);
    }
}

}  // namespace

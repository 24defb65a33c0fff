/*
 * Gives Qt's accessibility layer a list with rows for a list box and the dialog role for windows
 * marked as dialogs. Qt calls make_interface through the installed factory to build the list's
 * interface. That one makes a row's interface when the row is first asked for, registers it with
 * Qt and keeps its id by row number, so the row is answered with the same object until a model
 * change forgets it. The selection is not stored here: rows and list read it from the list box and
 * change it through choose_row.
 */
#include "platform/qt/accessible_list.h"

#include "platform/qt/atspiselection.h"
#include "platform/qt/listbox_qt.h"
#include "platform/qt/surfacewidget.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace screen {
namespace {

class ListAccessible;

// One row; made when a screen reader asks for it, forgotten when the rows change.
class RowAccessible : public QAccessibleInterface,
                      public QAccessibleActionInterface,
                      public QAccessibleTableCellInterface {
public:
    RowAccessible(ListBoxWidget* list, int row) : m_list(list), m_row(row) {}

    // The QPointer turns null when the widget is destroyed, so a row that a reader still holds
    // after its list has gone answers as invalid rather than reaching into a dead widget.
    bool isValid() const override { return m_list && m_row < m_list->row_count(); }
    // A row has no QObject, so Qt cannot find its interface by object; the id that ListAccessible
    // keeps is what leads back to it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_list)
            return {};
        switch (t) {
        case QAccessible::Name: return m_list->row_text(m_row);
        case QAccessible::Description:  // the whole name of a row cut at the list's edge
            return m_list->row_text(m_row, Qt::AccessibleDescriptionRole);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_list)
            return {};
        const QRect box = m_list->row_rect(m_row);
        // The row's box is in viewport coordinates, while accessibility rectangles are in screen
        // coordinates.
        return QRect(m_list->viewport()->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_list)
            return s;
        s.selectable = s.focusable = true;
        s.selected = isSelected();
        // Keyboard focus belongs to the list widget as a whole; the selected row stands for it
        // while the list has it.
        s.focused = s.selected && m_list->hasFocus();
        // A row scrolled wholly out of the viewport is both invisible and offscreen; one that is
        // partly in view is neither.
        s.invisible = !m_list->row_rect(m_row).intersects(m_list->viewport()->rect());
        s.offscreen = s.invisible;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts are needed: each base class has its own address within the object, and Qt
        // turns the void pointer straight back into the interface type it asked for.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    // Done once the reader has its answer, as Qt's buttons do: what the choice starts (a box
    // that says a folder cannot be opened) must not hold the reader's call open.
    void doAction(const QString& name) override
    {
        if (!m_list || (name != toggleAction() && name != pressAction()))
            return;
        // A model change may delete this row before the queued call runs, so the call captures
        // copies and not `this`. The list is also the call's context object: if it is destroyed
        // first, Qt drops the call.
        const QPointer<ListBoxWidget> list = m_list;
        const int row = m_row;
        const bool open = name == pressAction();
        QMetaObject::invokeMethod(
            list.data(), [list, row, open] { if (list) list->choose_row(row, open); }, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return m_list && m_list->selected_row() == m_row; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<ListBoxWidget> m_list;
    int m_row;
};

class ListAccessible : public QAccessibleWidget,
                       public QAccessibleTableInterface,
                       public AccessibleSelection {
public:
    explicit ListAccessible(ListBoxWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The rows are registered with Qt under their own ids and do not go with the list's interface;
    // without this they would stay behind in Qt's cache.
    ~ListAccessible() override { forget_rows(0); }

    ListBoxWidget* list() const { return static_cast<ListBoxWidget*>(widget()); }

    int childCount() const override { return list()->row_count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto known = m_rows.find(index);
        if (known != m_rows.end())
            return QAccessible::accessibleInterface(known->second);
        auto* row = new RowAccessible(list(), index);
        // Registering hands the interface to Qt's cache, which owns it from here on. Only the id
        // is kept, and forget_rows deletes the interface through it.
        m_rows[index] = QAccessible::registerAccessibleInterface(row);
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compared by id, since ids are what the map holds. Only rows already made by child() can
        // be found; any other interface gives -1.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (const auto& [row, known] : m_rows)
            if (known == id)
                return row;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates and indexAt takes viewport ones. A point that lies
        // on no row has an invalid index and gives null.
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(at);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // With a single column, a cell is the row's own interface, the same object that child()
        // returns.
        return column == 0 ? child(row) : nullptr;
    }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    int selectedCellCount() const override { return selectedRowCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selected() >= 0 ? 1 : 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QAccessibleInterface* row = selected() >= 0 ? child(selected()) : nullptr;
        return row ? QList<QAccessibleInterface*>{row} : QList<QAccessibleInterface*>{};
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        return selected() >= 0 ? QList<int>{selected()} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == selected(); }
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        // Called directly, not queued as in a row's action, because the answer is read from the
        // selection straight afterwards: true means that the row really is the selected one.
        list()->choose_row(row, false);
        return selected() == row;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }  // one row stays selected, as by mouse
    bool unselectColumn(int) override { return false; }
    // Rows are known by their place: a row whose place a change moved, or that went, is
    // forgotten, and asked for again is made anew. Rows above the change stay as the reader
    // holds them (an append, the usual change, moves nothing).
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        switch (event->modelChangeType()) {
        case QAccessibleTableModelChangeEvent::RowsInserted:
        // With rows 0, 2 and 5 known, an insertion at row 3 deletes only the interface of row 5.
        // An append starts past every known row and so deletes none.
        case QAccessibleTableModelChangeEvent::RowsRemoved: forget_rows(event->firstRow()); break;
        case QAccessibleTableModelChangeEvent::DataChanged: break;  // a row reads its text when asked
        // A reset or a column change does not tell which rows kept their place, so none is kept.
        default: forget_rows(0); break;
        }
    }

    // One row at a time, as by mouse: a selected row stays selected until another is chosen.
    int selected_count() const override { return selectedRowCount(); }
    QAccessibleInterface* selected_child(int nth) const override
    {
        return nth == 0 && selected() >= 0 ? child(selected()) : nullptr;
    }
    bool is_child_selected(int row) const override { return isRowSelected(row); }
    bool select_child(int row) override { return selectRow(row); }
    // Changes nothing and answers whether the row is unselected: true for an existing row that is
    // not the selected one, false for the selected row or a number out of range.
    bool deselect_child(int row) override { return row >= 0 && row < rowCount() && !isRowSelected(row); }
    // Only one row can be selected, so this succeeds for an empty list, where nothing needs doing,
    // and for a list of one row, which it chooses. Two or more rows are refused without a change.
    bool select_all() override { return rowCount() <= 1 && (rowCount() == 0 || selectRow(0)); }
    // Clears nothing: it succeeds just when no row was selected to begin with.
    bool clear_selection() override { return selected() < 0; }

private:
    int selected() const
    {
        // A row number at or past the row count is taken as no selection. Negative numbers pass
        // through, so callers need only test the sign.
        const int row = list()->selected_row();
        return row < childCount() ? row : -1;
    }
    // Forgets the rows from `first` on (all of them for a negative `first`).
    void forget_rows(int first)
    {
        // The interfaces are deleted through their ids before the map entries are erased; the
        // other way round, the ids needed to delete them would be lost.
        const auto from = m_rows.lower_bound(first);
        for (auto row = from; row != m_rows.end(); ++row)
            QAccessible::deleteAccessibleInterface(row->second);
        m_rows.erase(from, m_rows.end());
    }

    // Row number to the id of its registered interface. Ordered, so that forget_rows can cut off
    // everything from one row on; mutable, because child() is const and fills it on demand.
    mutable std::map<int, QAccessible::Id> m_rows;
};

// The window a dialog is made in reads as a dialog; other windows as before.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Client) {}
    QAccessible::Role role() const override
    {
        // The property is read at every question, so it may be set after this interface was made.
        // A window without it reads as false and keeps the role given to the constructor.
        return widget()->property(dialog_window_property).toBool() ? QAccessible::Dialog
                                                                   : QAccessibleWidget::role();
    }
};

QAccessibleInterface* make_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("ListBoxWidget"))
        return new ListAccessible(static_cast<ListBoxWidget*>(object));
    // Only top-level surfaces are taken; one placed inside another window falls through to the
    // null below.
    if (class_name == QLatin1String("SurfaceWidget") && static_cast<QWidget*>(object)->isWindow())
        return new WindowAccessible(static_cast<QWidget*>(object));
    // Null tells Qt that this factory does not handle the class, and Qt goes on looking for
    // another interface.
    return nullptr;
}

}  // namespace

void install_accessible_factory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(make_interface);
        installed = true;
    }
}

}  // namespace screen

// The rows of a list box as a Qt item model: the program's exact bytes, shown as UTF-8.
// Provides: ListRows, with Qt's read-only list model on one side and the list box's row
//   operations (append, insert, remove, clear, sorted position) on the other.
// Not provided: more than one column, editing, drag and drop.
//
// Appended rows are stored at once but reach the views only when announce() tells them, all
// in one insertion: a batch of appends costs one model signal instead of one per row. The
// rows not yet announced are always the last ones; every other change announces them first.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

class ListRows : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ListRows(QObject* parent);

    // What the views see: the announced rows only.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What the program sees: every stored row. Indexes are checked by the caller.
    int size() const { return static_cast<int>(m_rows.size()); }
    const std::string& at(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    bool has_unannounced() const { return m_announced < size(); }

    // Where a sorted list puts `text`: before the first row greater in unsigned byte order,
    // so after the rows equal to it.
    int sorted_position(const std::string& text) const;

    void append(std::string text);              // views learn of it at the next announce()
    void insert(int index, std::string text);   // 0 <= index <= size()
    void remove(int index);                     // 0 <= index < size()
    void clear();
    void announce();

private:
    std::vector<std::string> m_rows;
    int m_announced = 0;    // the rows the views know: m_rows[0, m_announced)
    bool m_in_order = true; // no row is less than the one before it: positions by bisection
    bool m_announcing = false;
};

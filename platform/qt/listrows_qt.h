// The rows of a list box as a Qt item model over the window layer's own rows.
// Provides: ListRows, Qt's read-only list model, told of each change after the layer made it.
// Not provided: more than one column, editing, drag and drop.
//
// Appended rows reach the views only when announce() tells them, all in one insertion: a
// batch of appends costs one model signal instead of one per row. The rows not yet announced
// are always the last ones: a change inside the announced rows is told at once, one inside the
// tail needs no telling.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <vector>

class ListRows : public QAbstractListModel {
    Q_OBJECT

public:
    // `rows` belongs to the window layer and outlives the model, or detach() is called first.
    ListRows(QObject* parent, const std::vector<std::string>* rows);

    // What the views see: the announced rows only.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether a row is shown cut at the list's edge: such a row offers its whole text as its
    // tooltip and accessible description.
    void set_cut_test(std::function<bool(const std::string&)> is_cut) { m_is_cut = std::move(is_cut); }

    bool has_unannounced() const { return m_rows != nullptr && m_announced < stored(); }
    int announced() const { return m_announced; }

    // After the layer changed its rows: one inserted or removed at `index`, or all gone.
    void inserted(int index);
    void removed(int index);
    void reset();
    void announce();
    void detach();  // the layer's rows are going: the views see none

private:
    int stored() const { return m_rows ? static_cast<int>(m_rows->size()) : 0; }
    int stored_row(int row) const;

    // While the views hear that a row is about to come or go, the layer's rows already show
    // the change: the rows from `m_pending_index` on are shifted back for them.
    enum class Pending { none, inserting, removing };

    const std::vector<std::string>* m_rows;
    std::function<bool(const std::string&)> m_is_cut;
    int m_announced = 0;    // the rows the views know: (*m_rows)[0, m_announced)
    bool m_announcing = false;
    Pending m_pending = Pending::none;
    int m_pending_index = 0;
};

/*
 * Presents the first m_announced rows of a borrowed vector to Qt's views. The vector changes
 * first; then inserted, removed, reset or announce brings the views' count into step between Qt's
 * begin and end signals. Reads arriving in the middle go through data, which uses stored_row to
 * find where a row now lies.
 */
#include "platform/qt/listrows_qt.h"

#include "platform/qt/qtstrings.h"

ListRows::ListRows(QObject* parent, const std::vector<std::string>* rows)
    : QAbstractListModel(parent), m_rows(rows)
{
}

int ListRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

QVariant ListRows::data(const QModelIndex& index, int role) const
{
    const int row = index.isValid() && index.row() < m_announced ? stored_row(index.row()) : -1;
    if (row < 0 || row >= stored())
        return {};
    const std::string& text = (*m_rows)[static_cast<std::size_t>(row)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Made only for the rows a view asks about: the visible ones.
        return screen::to_qstring(text.c_str());
    case Qt::ToolTipRole:
        if (m_is_cut && m_is_cut(text))
            return screen::plain_tooltip(screen::to_qstring(text.c_str()));
        return {};
    case Qt::AccessibleDescriptionRole:
        if (m_is_cut && m_is_cut(text))
            return screen::to_qstring(text.c_str());
        return {};
    default: return {};
    }
}

// With an insertion pending at 2, the views' row 2 is already stored at 3. With a removal pending
// at 2, their row 3 is stored at 2, and row 2 itself gives -1, which data answers with an empty
// value.
int ListRows::stored_row(int row) const
{
    if (m_pending == Pending::none || row < m_pending_index)
        return row;
    if (m_pending == Pending::inserting)
        return row + 1;
    return row == m_pending_index ? -1 : row - 1;  // the removed row is gone already
}

Qt::ItemFlags ListRows::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListRows::inserted(int index)
{
    if (index >= m_announced)
        return;  // inside the tail, which stays the last rows
    // Views may read rows while beginInsertRows signals them, still by the old numbering. The
    // shift must therefore be set before that call and cleared before endInsertRows, when they
    // read by the new one.
    m_pending = Pending::inserting;
    m_pending_index = index;
    beginInsertRows(QModelIndex(), index, index);
    m_pending = Pending::none;
    ++m_announced;
    endInsertRows();
}

void ListRows::removed(int index)
{
    if (index >= m_announced)
        return;
    m_pending = Pending::removing;
    m_pending_index = index;
    beginRemoveRows(QModelIndex(), index, index);
    m_pending = Pending::none;
    --m_announced;
    endRemoveRows();
}

void ListRows::reset()
{
    // Rows the vector holds after a reset count as unannounced, and the next announce shows them.
    beginResetModel();
    m_announced = 0;
    endResetModel();
}

void ListRows::announce()
{
    // A view reacting to the insertion may come back here through an event of its own.
    if (m_announcing || !has_unannounced())
        return;
    m_announcing = true;
    // With 3 rows announced and 5 stored, this inserts rows 3 to 4.
    beginInsertRows(QModelIndex(), m_announced, stored() - 1);
    m_announced = stored();
    endInsertRows();
    m_announcing = false;
}

void ListRows::detach()
{
    beginResetModel();
    // With the pointer null, stored() is 0, so data returns nothing and announce does nothing.
    m_rows = nullptr;
    m_announced = 0;
    endResetModel();
}

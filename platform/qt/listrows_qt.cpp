#include "platform/qt/listrows_qt.h"

#include "platform/qt/qtstrings.h"

#include <algorithm>
#include <cassert>

ListRows::ListRows(QObject* parent) : QAbstractListModel(parent) {}

int ListRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

QVariant ListRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_announced)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Made only for the rows a view asks about: the visible ones, or a keyboard search.
    return screen::to_qstring(at(index.row()).c_str());
}

Qt::ItemFlags ListRows::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

int ListRows::sorted_position(const std::string& text) const
{
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    const auto greater = m_in_order
        ? std::upper_bound(m_rows.begin(), m_rows.end(), text)
        : std::find_if(m_rows.begin(), m_rows.end(), [&](const std::string& row) { return row > text; });
    return static_cast<int>(greater - m_rows.begin());
}

void ListRows::append(std::string text)
{
    m_in_order = m_in_order && (m_rows.empty() || m_rows.back() <= text);
    m_rows.push_back(std::move(text));
}

void ListRows::insert(int index, std::string text)
{
    assert(index >= 0 && index <= size());
    announce();
    const auto at_index = m_rows.begin() + index;
    m_in_order = m_in_order && (index == 0 || *(at_index - 1) <= text)
        && (index == size() || text <= *at_index);
    beginInsertRows(QModelIndex(), index, index);
    m_rows.insert(at_index, std::move(text));
    m_announced = size();
    endInsertRows();
}

void ListRows::remove(int index)
{
    assert(index >= 0 && index < size());
    announce();
    beginRemoveRows(QModelIndex(), index, index);
    m_rows.erase(m_rows.begin() + index);
    m_announced = size();
    endRemoveRows();
}

void ListRows::clear()
{
    beginResetModel();
    m_rows.clear();
    m_announced = 0;
    m_in_order = true;
    endResetModel();
}

void ListRows::announce()
{
    // A view reacting to the insertion may come back here through an event of its own.
    if (m_announcing || !has_unannounced())
        return;
    m_announcing = true;
    beginInsertRows(QModelIndex(), m_announced, size() - 1);
    m_announced = size();
    endInsertRows();
    m_announcing = false;
}

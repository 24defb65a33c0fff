/*
 * Keeps the owned pointers in one vector whose first m_head slots are dead, left behind by takes
 * near the front. Positions count from m_head, not from the vector's start. The dead slots are
 * dropped when an append finds enough of them, when the last entry is taken, and on clear and
 * release.
 */
#include "containers/array_store.h"

#include <algorithm>

ArrayStore::ArrayStore(std::size_t room)
{
    constexpr std::size_t most_reserved = 1 << 16;  // a huge stated bound is no reason to allocate
    m_slots.reserve(std::min(room, most_reserved));
}

ArrayStore::~ArrayStore()
{
    clear();
}

void ArrayStore::push_back(String* entry)
{
    // Reclaim the space freed at the front once it outweighs the entries.
    if (m_head > 16 && m_head >= size()) {
        // This moves size() entries, no more than the takes that made the gap, so appending stays
        // amortized constant.
        m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_head));
        m_head = 0;
    }
    m_slots.push_back(entry);
}

void ArrayStore::insert(std::size_t position, String* entry)
{
    m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(m_head + position), entry);
}

String* ArrayStore::take(std::size_t position)
{
    const auto first = m_slots.begin() + static_cast<std::ptrdiff_t>(m_head);
    const auto place = first + static_cast<std::ptrdiff_t>(position);
    String* entry = *place;
    if (position < size() / 2) {  // move the shorter side: the entries before it, up one
        // Taking position 1 of A B C D E copies A over B and raises m_head to 1, leaving A C D E.
        std::move_backward(first, place, place + 1);
        ++m_head;
    } else {
        m_slots.erase(place);
    }
    if (m_head == m_slots.size()) {
        m_slots.clear();
        m_head = 0;
    }
    return entry;
}

void ArrayStore::clear()
{
    // Slots before m_head still hold old pointers to entries that were taken or moved up, so
    // deleting them could free an entry twice.
    for (std::size_t i = m_head; i < m_slots.size(); ++i)
        delete m_slots[i];
    m_slots.clear();
    m_head = 0;
}

std::size_t ArrayStore::lower_bound(const String& entry) const
{
    const auto first = m_slots.begin() + static_cast<std::ptrdiff_t>(m_head);
    const auto found = std::lower_bound(first, m_slots.end(), &entry,
                                        [](const String* a, const String* b) { return *a < *b; });
    return static_cast<std::size_t>(found - first);
}

std::vector<String*> ArrayStore::release()
{
    m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_head));
    m_head = 0;
    std::vector<String*> entries;
    entries.swap(m_slots);
    return entries;
}

void ArrayStore::adopt(std::vector<String*>&& entries)
{
    // Pointers still held here would be overwritten without being freed.
    m_slots = std::move(entries);
    m_head = 0;
}

/*
 * Maps the caller's indices, which start at the lower bound, to positions in the store. Access by
 * index goes through position_of, which settles waiting entries first, so a subclass may defer its
 * additions. Counting does not settle; it adds the pending entries to the stored ones.
 */
#include "containers/abstract_array.h"

#include <cassert>

namespace {

std::size_t first_room(int upper, int lower)
{
    // Widened first so that extreme bounds cannot overflow int; bounds 20 and 0 give 21.
    const long long room = static_cast<long long>(upper) - lower + 1;
    return room > 0 ? static_cast<std::size_t>(room) : 0;
}

// What a release build hands out for an index outside the entries.
String& empty_entry()
{
    static String empty;
    // One object serves every bad index, so whatever a caller assigned through an earlier
    // reference is wiped here.
    empty = String();
    return empty;
}

}  // namespace

AbstractArray::AbstractArray(int upper, int lower, int /*delta: growth is geometric*/)
    : m_store(first_room(upper, lower)), m_lower(lower)
{
}

AbstractArray::~AbstractArray() = default;

bool AbstractArray::position_of(int index, std::size_t& position) const
{
    settle();
    const long long offset = static_cast<long long>(index) - m_lower;
    const bool inside = offset >= 0 && static_cast<unsigned long long>(offset) < m_store.size();
    assert(inside && "array index outside the entries");
    position = inside ? static_cast<std::size_t>(offset) : 0;
    return inside;
}

String& AbstractArray::operator[](int index)
{
    std::size_t position = 0;
    return position_of(index, position) ? *m_store.at(position) : empty_entry();
}

const String& AbstractArray::operator[](int index) const
{
    std::size_t position = 0;
    return position_of(index, position) ? *m_store.at(position) : empty_entry();
}

void AbstractArray::destroy(int index)
{
    // For an index outside the entries detach gives null, and deleting null does nothing.
    delete detach(index);
}

String* AbstractArray::detach(int index)
{
    std::size_t position = 0;
    return position_of(index, position) ? m_store.take(position) : nullptr;
}

void AbstractArray::flush()
{
    // Moves waiting entries into the store, so that clear frees them too.
    settle();
    m_store.clear();
}

int AbstractArray::getItemsInContainer() const
{
    return static_cast<int>(m_store.size()) + pending_count();
}

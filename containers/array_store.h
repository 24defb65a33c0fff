// The owning row of String pointers under both arrays.
// Provides: ArrayStore (append, insert, take out at any place, binary search, bulk exchange).
// Not provided: index checks (the arrays check before they call), ordering rules.
#pragma once

#include "containers/string_item.h"

#include <cstddef>
#include <vector>

class ArrayStore {
public:
    explicit ArrayStore(std::size_t room);
    ~ArrayStore();  // frees every entry
    ArrayStore(const ArrayStore&) = delete;
    ArrayStore& operator=(const ArrayStore&) = delete;

    std::size_t size() const { return m_slots.size() - m_head; }
    String* at(std::size_t position) const { return m_slots[m_head + position]; }
    String* back() const { return m_slots.back(); }

    void push_back(String* entry);
    void insert(std::size_t position, String* entry);
    // Takes the entry out; later entries move down one place. Taking from the front is O(1),
    // so emptying an array from its first entry stays linear.
    String* take(std::size_t position);
    void clear();  // frees every entry

    // The first position whose entry is not less than `entry` (size() when none).
    std::size_t lower_bound(const String& entry) const;

    std::vector<String*> release();               // the entries in order; the store is empty
    void adopt(std::vector<String*>&& entries);   // the store must be empty

private:
    std::vector<String*> m_slots;
    std::size_t m_head = 0;  // slots before it were taken from the front
};

// SortedArray: owned String entries kept in ascending byte order.
// Provides: SortedArray (add inserts before the first entry not less than the new one, so an
//   equal entry goes before those already there; the rest as AbstractArray).
// Not provided: a custom order.
//
// Entries arriving in ascending order (as a directory search gives them) are appended in
// constant time. Others wait unsorted and are merged in, in one sort, at the next access
// by index, with exactly the order one-by-one insertion would have given.
#pragma once

#include "containers/abstract_array.h"

#include <vector>

class SortedArray : public AbstractArray {
public:
    SortedArray(int upper, int lower = 0, int delta = 0) : AbstractArray(upper, lower, delta) {}
    ~SortedArray() override;

    void add(String* entry);  // the array owns it; a null entry is ignored

protected:
    void settle() const override;
    int pending_count() const override { return static_cast<int>(m_pending.size()); }

private:
    // Owned; in arrival order. Mutable: reading by index settles them into the store.
    mutable std::vector<String*> m_pending;
};

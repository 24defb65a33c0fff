// What Array and SortedArray share: owned String entries read, taken out and counted by index.
// Provides: AbstractArray (operator[], destroy, detach, flush, getItemsInContainer, bounds).
// Not provided: adding (each array has its own rule), copying an array.
//
// Indices run from the lower bound given at construction. The arrays own their entries and
// free them when destroyed. An index outside the entries is a broken invariant: it asserts in
// a debug build; in a release build operator[] gives an empty String (whose text is reset at
// each such call), destroy does nothing and detach gives null.
#pragma once

#include "containers/array_store.h"
#include "containers/string_item.h"

class AbstractArray {
public:
    // `upper` and `lower` bound the first room (upper - lower + 1 entries). The array grows
    // as needed with no fixed limit; `delta`, the old step of growth, is accepted for the
    // signature and growth is geometric, so adding stays amortized constant.
    AbstractArray(int upper, int lower, int delta);
    virtual ~AbstractArray();
    AbstractArray(const AbstractArray&) = delete;
    AbstractArray& operator=(const AbstractArray&) = delete;

    String& operator[](int index);
    const String& operator[](int index) const;

    void destroy(int index);     // takes out entry `index` and frees it; later ones move down
    String* detach(int index);   // takes it out without freeing: the caller owns it
    void flush();                // frees every entry

    int getItemsInContainer() const;
    bool isEmpty() const { return getItemsInContainer() == 0; }
    int lowerBound() const { return m_lower; }

protected:
    // Brings the store up to date before any access by index.
    virtual void settle() const {}
    virtual int pending_count() const { return 0; }

    mutable ArrayStore m_store;  // mutable: a sorted array settles into it on reads

private:
    bool position_of(int index, std::size_t& position) const;

    int m_lower;
};

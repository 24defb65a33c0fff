// Array: owned String entries in the order they were added.
// Provides: Array (add appends after the last entry; the rest as AbstractArray).
// Not provided: insertion at a chosen index, searching.
#pragma once

#include "containers/abstract_array.h"

class Array : public AbstractArray {
public:
    // Array(20, 0, 10): room for 21 entries at first, indices from 0.
    Array(int upper, int lower = 0, int delta = 0) : AbstractArray(upper, lower, delta) {}

    void add(String* entry);  // the array owns it; a null entry is ignored
};

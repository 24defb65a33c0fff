/*
 * Appends entries straight to the store, so none wait for settling.
 */
#include "containers/array.h"

#include <cassert>

void Array::add(String* entry)
{
    assert(entry != nullptr && "adding a null entry");
    if (entry != nullptr)
        m_store.push_back(entry);
}

#include "containers/sorted_array.h"

#include <algorithm>
#include <cassert>

namespace {

bool less(const String* a, const String* b)
{
    return *a < *b;
}

// Up to this many waiting entries go in one by one; more are sorted and merged.
constexpr std::size_t few_pending = 8;

}  // namespace

SortedArray::~SortedArray()
{
    for (String* entry : m_pending)
        delete entry;
}

void SortedArray::add(String* entry)
{
    assert(entry != nullptr && "adding a null entry");
    if (entry == nullptr)
        return;
    if (m_pending.empty() && (m_store.size() == 0 || *m_store.back() < *entry))
        m_store.push_back(entry);
    else
        m_pending.push_back(entry);
}

void SortedArray::settle() const
{
    if (m_pending.empty())
        return;
    ArrayStore& store = m_store;
    std::vector<String*> arrived;
    arrived.swap(m_pending);
    if (arrived.size() <= few_pending) {
        for (String* entry : arrived)
            store.insert(store.lower_bound(*entry), entry);
        return;
    }
    // One-by-one insertion puts a later entry before the equal ones already there: among
    // equals the latest comes first, so sort the arrivals latest first, stably, and let the
    // merge take an arrival before an equal entry of the store.
    std::reverse(arrived.begin(), arrived.end());
    std::stable_sort(arrived.begin(), arrived.end(), less);
    const std::vector<String*> present = store.release();
    std::vector<String*> merged;
    merged.reserve(present.size() + arrived.size());
    std::merge(arrived.begin(), arrived.end(), present.begin(), present.end(),
               std::back_inserter(merged), less);
    store.adopt(std::move(merged));
}

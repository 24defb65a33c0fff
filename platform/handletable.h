// Handles: the one table behind every kind of handle the platform gives out (windows, GDI
// objects, global memory blocks), each kind with its own layout of the handle's bits.
// Provides: HandleLayout, HandleTable.
// Not provided: use from several threads (the programs have one).
//
// A handle is (generation << (tag_bits + slot_bits)) | ((slot + 1) << tag_bits) | tag: never
// null; a handle kept after its object went fails the generation test instead of reaching the
// next object in its slot; a handle of another kind (another tag) is never taken for one of
// this table's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct HandleLayout {
    unsigned tag_bits;
    std::uintptr_t tag;
    unsigned slot_bits;
    unsigned generation_bits;
    // A freed slot waits until every other slot has been used: for layouts with few
    // generation bits, so that a stale handle stays stale for long. Otherwise the last freed
    // slot is used first.
    bool reuse_oldest;
};

template <typename T>
class HandleTable {
public:
    explicit HandleTable(HandleLayout layout) : m_layout(layout) {}

    // The handle of `entry`, now kept in the table; 0 when every slot is taken.
    std::uintptr_t add(std::unique_ptr<T> entry)
    {
        const std::size_t slot = take_slot();
        if (slot == no_slot)
            return 0;
        Slot& s = m_slots[slot];
        s.entry = std::move(entry);
        s.generation = s.generation + 1 > max_generation() ? 1 : s.generation + 1;
        return handle_of(slot);
    }

    // The live entry behind `handle`; null for any other value.
    T* find(std::uintptr_t handle) const
    {
        const std::size_t slot = slot_of(handle);
        return slot == no_slot ? nullptr : m_slots[slot].entry.get();
    }

    // Takes the entry out; its handle is stale from now on. Null for a handle not live.
    std::unique_ptr<T> remove(std::uintptr_t handle)
    {
        const std::size_t slot = slot_of(handle);
        if (slot == no_slot)
            return nullptr;
        m_free.push_back(slot);
        return std::move(m_slots[slot].entry);
    }

    // Calls `visit(entry)` for each live entry, in slot order; `visit` must not add or remove.
    template <typename Visit>
    void for_each(Visit visit) const
    {
        for (const Slot& s : m_slots) {
            if (s.entry)
                visit(static_cast<const T&>(*s.entry));
        }
    }

    std::size_t live() const { return m_slots.size() - m_free.size(); }

private:
    static constexpr std::size_t no_slot = ~std::size_t{0};

    struct Slot {
        std::unique_ptr<T> entry;  // null: free
        std::uintptr_t generation = 0;
    };

    std::uintptr_t max_generation() const { return (std::uintptr_t{1} << m_layout.generation_bits) - 1; }
    std::size_t max_slots() const { return (std::size_t{1} << m_layout.slot_bits) - 1; }

    std::uintptr_t handle_of(std::size_t slot) const
    {
        return (m_slots[slot].generation << (m_layout.tag_bits + m_layout.slot_bits))
               | (static_cast<std::uintptr_t>(slot + 1) << m_layout.tag_bits) | m_layout.tag;
    }

    std::size_t slot_of(std::uintptr_t handle) const
    {
        if ((handle & ((std::uintptr_t{1} << m_layout.tag_bits) - 1)) != m_layout.tag)
            return no_slot;
        const std::uintptr_t number = (handle >> m_layout.tag_bits) & max_slots();
        if (number == 0 || number > m_slots.size())
            return no_slot;
        const Slot& s = m_slots[number - 1];
        const std::uintptr_t generation = handle >> (m_layout.tag_bits + m_layout.slot_bits);
        return s.entry && s.generation == generation ? number - 1 : no_slot;
    }

    std::size_t take_slot()
    {
        const bool may_grow = m_slots.size() < max_slots();
        if (!m_free.empty() && (!m_layout.reuse_oldest || !may_grow)) {
            const std::size_t slot = m_layout.reuse_oldest ? m_free.front() : m_free.back();
            m_layout.reuse_oldest ? m_free.pop_front() : m_free.pop_back();
            return slot;
        }
        if (!may_grow)
            return no_slot;
        m_slots.emplace_back();
        return m_slots.size() - 1;
    }

    HandleLayout m_layout;
    std::vector<Slot> m_slots;
    std::deque<std::size_t> m_free;
};

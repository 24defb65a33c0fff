// The handle table behind windows, GDI objects and global memory: stale handles, other
// kinds' handles and a full table.
#include "platform/handletable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Tag bits, tag, slot bits and generation bits come first in a layout. Here the tag 0x5 fills the
// low four bits, the slot the next 28, and the generation starts at bit 32.
constexpr HandleLayout wide{4, 0x5, 28, 32, false};
constexpr HandleLayout narrow{0, 0, 3, 2, true};  // seven slots, three generations

TEST(HandleTable, a_handle_kept_after_its_entry_went_finds_nothing)
{
    // Whether the second value lands in the old slot or a fresh one, its handle must differ from
    // the first.
    for (const HandleLayout layout : {wide, narrow}) {
        HandleTable<int> table{layout};
        const std::uintptr_t first = table.add(std::make_unique<int>(1));
        ASSERT_NE(first, 0u);
        EXPECT_EQ(*table.find(first), 1);
        EXPECT_EQ(*table.remove(first), 1);
        EXPECT_EQ(table.find(first), nullptr);
        EXPECT_EQ(table.remove(first), nullptr);
        const std::uintptr_t second = table.add(std::make_unique<int>(2));
        EXPECT_NE(second, first);
        EXPECT_EQ(table.find(first), nullptr);
        EXPECT_EQ(*table.find(second), 2);
    }
}

TEST(HandleTable, values_that_are_no_handle_of_the_table_find_nothing)
{
    HandleTable<int> table{wide};
    const std::uintptr_t handle = table.add(std::make_unique<int>(7));
    // Each value spoils one part of a good handle and leaves the others: flipping the four tag
    // bits turns 0x5 into 0xA, and the sums step the slot or the generation by one.
    const std::uintptr_t others[] = {
        0, handle ^ 0xF, (handle & ~std::uintptr_t{0xF}) | 0x9,  // another kind's tag
        handle + (std::uintptr_t{1} << 4),                       // a slot never used
        handle + (std::uintptr_t{1} << 32),                      // another generation
    };
    for (std::uintptr_t value : others)
        EXPECT_EQ(table.find(value), nullptr) << std::hex << value;
}

TEST(HandleTable, a_narrow_layout_fits_its_bits_uses_every_slot_before_a_freed_one_and_fills)
{
    HandleTable<int> table{narrow};
    std::set<std::uintptr_t> handles;
    for (int i = 0; i < 7; ++i) {
        const std::uintptr_t handle = table.add(std::make_unique<int>(i));
        ASSERT_NE(handle, 0u);
        EXPECT_LT(handle, std::uintptr_t{1} << 5);
        handles.insert(handle);
    }
    EXPECT_EQ(handles.size(), 7u);
    EXPECT_EQ(table.add(std::make_unique<int>(8)), 0u) << "every slot is taken";

    // The set is sorted, so these are the smallest and the largest handle; the order of the two
    // removals below decides which slot is expected back.
    const std::uintptr_t freed_first = *handles.begin();
    const std::uintptr_t freed_second = *handles.rbegin();
    table.remove(freed_first);
    table.remove(freed_second);
    const std::uintptr_t reused = table.add(std::make_unique<int>(9));
    EXPECT_EQ(reused & 0x7, freed_first & 0x7) << "the oldest freed slot comes back first";
    EXPECT_NE(reused, freed_first);
    // Generations run 1..3 and start again at 1, never 0.
    std::uintptr_t handle = reused;
    // Two slots are free after each removal and the older is taken, so they alternate. Their
    // generations run 2, 3, 3 and then 1, which makes the last round the one that wraps.
    for (int round = 0; round < 4; ++round) {
        table.remove(handle);
        handle = table.add(std::make_unique<int>(round));
        EXPECT_NE(handle >> 3, 0u);
    }
}

}  // namespace

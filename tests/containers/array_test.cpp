/*
 * Checks Array as a growing list of String entries read by index. The tests fill arrays with new
 * String objects and compare what is held, often after removals, with expected texts. destroy
 * drops an entry, while detach hands it to the caller, who must delete it. The result of an index
 * outside the entries depends on the build, so NDEBUG selects which of two tests is compiled.
 */
#include "containers/array.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Counts from the lower bound, so it also reads arrays that do not start at 0.
std::vector<std::string> texts(const AbstractArray& array)
{
    std::vector<std::string> out;
    for (int i = 0; i < array.getItemsInContainer(); ++i)
        out.emplace_back(array[array.lowerBound() + i]);
    return out;
}

}  // namespace

TEST(Array, appends_in_order_past_its_first_room)
{
    Array files(20, 0, 10);
    std::vector<std::string> expected;
    for (int i = 0; i < 25; ++i) {
        expected.push_back("c:\\windows\\P" + std::to_string(i) + ".BMP");
        files.add(new String(expected.back().c_str()));
    }
    EXPECT_EQ(files.getItemsInContainer(), 25);
    EXPECT_EQ(texts(files), expected);
}

TEST(Array, taking_out_moves_later_entries_down)
{
    Array files(2, 0, 1);
    for (const char* name : {"a", "b", "c", "d", "e"})
        files.add(new String(name));
    // Once b is gone the rest move down, so index 2 now means d; detaching it leaves a, c, e.
    files.destroy(1);
    EXPECT_EQ(texts(files), (std::vector<std::string>{"a", "c", "d", "e"}));
    String* taken = files.detach(2);
    ASSERT_NE(taken, nullptr);
    EXPECT_STREQ(*taken, "d");
    delete taken;  // the caller owns a detached entry
    files.destroy(0);
    EXPECT_EQ(texts(files), (std::vector<std::string>{"c", "e"}));
    files.add(new String("f"));
    EXPECT_EQ(texts(files), (std::vector<std::string>{"c", "e", "f"}));
    files.flush();
    EXPECT_TRUE(files.isEmpty());
}

TEST(Array, emptying_from_the_front_keeps_every_entry_in_place)
{
    Array files(20, 0, 10);
    for (int i = 0; i < 1000; ++i)
        files.add(new String(std::to_string(i).c_str()));
    for (int left = 1000; left > 0; --left) {
        // 1000 - left entries are gone by now, which is also the front's text: with left at 997,
        // entry 3.
        ASSERT_STREQ(files[0], std::to_string(1000 - left).c_str());
        ASSERT_STREQ(files[left - 1], "999");
        files.destroy(0);
    }
    EXPECT_EQ(files.getItemsInContainer(), 0);
    files.add(new String("again"));
    EXPECT_EQ(texts(files), std::vector<std::string>{"again"});
}

// Random appends and removals at any place against a plain vector.
TEST(Array, mixed_operations_agree_with_a_plain_vector)
{
    // The fixed seed repeats the same steps on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    Array array(0, 0, 0);
    std::vector<std::string> model;
    for (int step = 0; step < 20000; ++step) {
        // Two draws in three append, so the array grows to thousands of entries between removals.
        const unsigned action = random() % 3;
        if (action < 2 || model.empty()) {
            model.push_back(std::to_string(step));
            array.add(new String(model.back().c_str()));
        } else {
            const int index = static_cast<int>(random() % model.size());
            delete array.detach(index);
            model.erase(model.begin() + index);
        }
        if (step % 997 == 0) {
            ASSERT_EQ(texts(array), model) << "step " << step;
        }
    }
    EXPECT_EQ(texts(array), model);
}

TEST(Array, indices_start_at_the_lower_bound)
{
    Array array(10, 5, 0);
    array.add(new String("first"));
    array.add(new String("second"));
    EXPECT_STREQ(array[5], "first");
    EXPECT_STREQ(array[6], "second");
    // The second entry moves from index 6 to 5; the lower bound stays.
    array.destroy(5);
    EXPECT_STREQ(array[5], "second");
}

#ifdef NDEBUG
TEST(Array, an_index_outside_the_entries_is_a_safe_no_op_in_release)
{
    Array array(20, 0, 10);
    array.add(new String("only"));
    const int outside[] = {-1, 1, 2, 1 << 30, -(1 << 30)};
    for (const int index : outside) {
        EXPECT_STREQ(array[index], "") << index;
        EXPECT_EQ(array.detach(index), nullptr) << index;
        array.destroy(index);
        EXPECT_EQ(texts(array), std::vector<std::string>{"only"}) << index;
    }
    // A null entry is not stored, so the count stays at 1.
    array.add(nullptr);
    EXPECT_EQ(array.getItemsInContainer(), 1);
}
#else
TEST(ArrayDeathTest, an_index_outside_the_entries_asserts_in_debug)
{
    // EXPECT_DEATH runs its statement in a child process, so this array keeps its one entry for
    // each check.
    Array array(20, 0, 10);
    array.add(new String("only"));
    EXPECT_DEATH(array[1], "outside the entries");
    EXPECT_DEATH(array.destroy(-1), "outside the entries");
    EXPECT_DEATH(array.detach(5), "outside the entries");
}
#endif

#include "containers/sorted_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Entry identities in order, to tell equal texts apart.
std::vector<const String*> order(SortedArray& array)
{
    std::vector<const String*> out;
    for (int i = 0; i < array.getItemsInContainer(); ++i)
        out.push_back(&array[i]);
    return out;
}

// The rule itself, one insertion at a time: before the first entry not less than the new one.
void insert_by_rule(std::vector<const String*>& model, const String* entry)
{
    const auto place = std::find_if(model.begin(), model.end(),
                                    [&](const String* present) { return !(*present < *entry); });
    model.insert(place, entry);
}

}  // namespace

TEST(SortedArray, file_names_come_out_in_byte_order)
{
    SortedArray files(20, 0, 10);
    for (const char* name : {"_.BMP", "B.BMP", "A1.BMP", "a.bmp", "1.BMP", "A.BMP"})
        files.add(new String(name));
    std::vector<std::string> texts;
    for (int i = 0; i < files.getItemsInContainer(); ++i)
        texts.emplace_back(files[i]);
    EXPECT_EQ(texts, (std::vector<std::string>{"1.BMP", "A.BMP", "A1.BMP", "B.BMP", "_.BMP",
                                               "a.bmp"}));
}

TEST(SortedArray, an_equal_entry_goes_before_those_already_there)
{
    SortedArray array(20, 0, 10);
    auto* first = new String("A");
    auto* other = new String("B");
    auto* second = new String("A");
    array.add(first);
    array.add(other);
    array.add(second);
    EXPECT_EQ(order(array), (std::vector<const String*>{second, first, other}));
}

// Sequences of few distinct texts (many equals), added in runs of various lengths between
// reads, so both the one-by-one and the sort-and-merge paths are taken.
TEST(SortedArray, any_arrival_order_matches_one_by_one_insertion)
{
    std::mt19937 random(11);
    const int run_lengths[] = {1, 3, 8, 9, 50, 400};
    for (const int run : run_lengths) {
        SortedArray array(20, 0, 10);
        std::vector<const String*> model;
        for (int added = 0; added < 1200; ++added) {
            auto* entry = new String(std::string(1, static_cast<char>('a' + random() % 5)).c_str());
            array.add(entry);
            insert_by_rule(model, entry);
            if (added % run == run - 1) {
                ASSERT_EQ(order(array), model) << "runs of " << run << ", after " << added;
            }
        }
        EXPECT_EQ(order(array), model) << "runs of " << run;
        // Taking out settles waiting entries first, so indices mean the sorted order.
        array.add(new String("0"));
        String* smallest = array.detach(0);
        ASSERT_NE(smallest, nullptr);
        EXPECT_STREQ(*smallest, "0");
        delete smallest;
        array.destroy(0);
        model.erase(model.begin());
        EXPECT_EQ(order(array), model) << "runs of " << run;
    }
}

TEST(SortedArray, ascending_arrivals_and_removals_from_the_front)
{
    SortedArray files(20, 0, 10);
    for (int i = 0; i < 3000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%05d.BMP", i);
        files.add(new String(name));
    }
    EXPECT_EQ(files.getItemsInContainer(), 3000);
    EXPECT_STREQ(files[2999], "P02999.BMP");
    while (files.getItemsInContainer() > 1)
        files.destroy(0);
    EXPECT_STREQ(files[0], "P02999.BMP");
}

TEST(SortedArray, counts_and_frees_entries_still_waiting)
{
    auto* array = new SortedArray(20, 0, 10);
    for (const char* name : {"c", "b", "a", "c", "b", "a", "c", "b", "a", "z", "y"})
        array->add(new String(name));
    EXPECT_EQ(array->getItemsInContainer(), 11);
    delete array;  // the leak checker of the sanitizer build sees any entry left behind
}

/*
 * Checks number and text conversion by tables: dos::itoa writes a full int in a given base, while
 * dos::atoi reads decimal text and holds the result within 16 bits.
 */
#include "platform/dos/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Only base 10 gets a minus sign; in base 16 the bits are read as unsigned, so -1 gives ffffffff.
// A base outside 2 to 36 gives an empty string.
TEST(Itoa, writes_digits_without_padding)
{
    const struct {
        int value;
        int radix;
        const char* text;
    } cases[] = {
        {0, 10, "0"},          {15, 10, "15"},         {-1, 10, "-1"},
        {32767, 10, "32767"},  {-32768, 10, "-32768"}, {INT_MAX, 10, "2147483647"},
        {INT_MIN, 10, "-2147483648"},
        {255, 16, "ff"},       {5, 2, "101"},          {35, 36, "z"},
        {-1, 16, "ffffffff"},  {0, 2, "0"},
        {10, 1, ""},           {10, 37, ""},           {10, 0, ""},
    };
    for (const auto& row : cases) {
        // The old text shows whether an empty result was really written.
        char buffer[40] = "garbage";
        EXPECT_EQ(dos::itoa(row.value, buffer, row.radix), buffer);
        EXPECT_STREQ(buffer, row.text) << row.value << " base " << row.radix;
    }
    EXPECT_EQ(dos::itoa(1, nullptr, 10), nullptr);
}

// Reading stops at the first character that is no digit, so a second sign or a space after the
// sign gives 0.
TEST(Atoi, reads_a_sixteen_bit_decimal)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"15", 15},
        {" \t\n\v\f\r42", 42},
        {"+7", 7},
        {"-7", -7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"0009", 9},
        {"32767", 32767},
        {"32768", 32767},  // held at the limit, never wrapped to -32768
        {"-32768", -32768},
        {"-32769", -32768},
        {"99999999999999999999999", 32767},
        {"-99999999999999999999999", -32768},
        {"\xA0" "5", 0},  // no-break space is no white space here
    };
    for (const auto& row : cases)
        EXPECT_EQ(dos::atoi(row.text), row.value) << '"' << row.text << '"';
    EXPECT_EQ(dos::atoi(nullptr), 0);
}

}  // namespace

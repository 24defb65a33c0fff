#include "containers/string_item.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(StringItem, compares_as_unsigned_bytes_with_a_prefix_first)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"A.BMP", "A1.BMP", -1},  // the full stop sorts before the digits
        {"1.BMP", "A.BMP", -1},   // digits before letters
        {"Z.BMP", "_.BMP", -1},   // underscore after the capitals
        {"_.BMP", "a.BMP", -1},   // and before the small letters
        {"B.BMP", "a.BMP", -1},   // case-sensitive: capitals first
        {"z", "\x80", -1},        // bytes above 0x7F after ASCII, not before
        {"\xE4", "\xFF", -1},
        {"", "a", -1},
        {"AB", "ABC", -1},
        {"same", "same", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const String a(c.a), b(c.b);
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(a.compare(b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(b.compare(a)), -c.sign) << c.b << " vs " << c.a;
        EXPECT_EQ(a < b, c.sign < 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a == b, c.sign == 0) << c.a << " vs " << c.b;
    }
}

TEST(StringItem, holds_its_own_copy_of_the_text)
{
    char buffer[] = "c:\\windows\\FOREST.BMP";
    const String name(buffer);
    std::strcpy(buffer, "changed");
    EXPECT_STREQ(name, "c:\\windows\\FOREST.BMP");
    EXPECT_EQ(name.length(), 21u);
    EXPECT_TRUE(name == "c:\\windows\\FOREST.BMP");

    const String from_null(nullptr);
    EXPECT_STREQ(from_null, "");
    const String counted("abcdef", 3);
    EXPECT_STREQ(counted, "abc");

    const std::string long_name(259, 'n');  // a whole name of the largest buffer
    EXPECT_EQ(String(long_name.c_str()).length(), 259u);
}

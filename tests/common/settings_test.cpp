#include "common/settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(Settings, picture_keys_are_Pic_and_the_decimal_index)
{
    const struct {
        int index;
        std::string key;
    } cases[] = {
        {0, "Pic0"}, {9, "Pic9"}, {10, "Pic10"}, {32767, "Pic32767"}, {-32768, "Pic-32768"},
    };
    for (const auto& c : cases) {
        char key[settings::picture_key_size];
        EXPECT_TRUE(settings::make_picture_key(c.index, key, sizeof key)) << c.index;
        EXPECT_EQ(key, c.key);
    }
}

TEST(Settings, a_picture_key_that_does_not_fit_leaves_an_empty_text)
{
    char small[5] = "zzzz";
    EXPECT_FALSE(settings::make_picture_key(10, small, sizeof small));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(settings::make_picture_key(0, nullptr, 8));
    char big[settings::picture_key_size];
    EXPECT_FALSE(settings::make_picture_key(INT_MIN, big, sizeof big)) << "beyond a 16-bit count";
}

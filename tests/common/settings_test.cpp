/*
 * Checks how the settings code writes text into fixed-size buffers: picture keys such as Pic10,
 * and full names joined from a directory and a file name. Tables pair inputs with the expected
 * text. A text that does not fit must be refused with false, not cut short.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(Settings, picture_keys_are_Pic_and_the_decimal_index)
{
    // The last two rows are the ends of the 16-bit range; -32768 makes the longest key, 9
    // characters and the terminator.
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
    // Pic10 needs 6 bytes with its terminator, one more than here; the z's prove that a refusal
    // clears the buffer.
    char small[5] = "zzzz";
    EXPECT_FALSE(settings::make_picture_key(10, small, sizeof small));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(settings::make_picture_key(0, nullptr, 8));
    char big[settings::picture_key_size];
    EXPECT_FALSE(settings::make_picture_key(INT_MIN, big, sizeof big)) << "beyond a 16-bit count";
}

TEST(Settings, a_picture_name_is_joined_whole_or_refused)
{
    const std::string folder = "C:\\" + std::string(250, 'D');  // 253 characters
    const struct {
        std::string directory;
        std::string name;
        std::string joined;  // empty: refused
    } cases[] = {
        {"c:\\windows", "SEA.BMP", "c:\\windows\\SEA.BMP"},
        {"C:\\", "A.BMP", "C:\\A.BMP"},    // a root ends in its own backslash: one, not two
        {"e:\\", "CHECK1.BMP", "e:\\CHECK1.BMP"},
        {"", "A.BMP", "\\A.BMP"},
        {folder, "A.BMP", folder + "\\A.BMP"},  // 253 + 1 + 5: exactly 259 characters
        {folder, "AB.BMP", ""},                // 260: one more than a name holds
    };
    for (const auto& c : cases) {
        char out[settings::name_buffer_size];
        EXPECT_EQ(settings::join_name(out, c.directory.c_str(), c.name.c_str()), !c.joined.empty())
            << c.directory << " + " << c.name;
        if (!c.joined.empty()) {
            EXPECT_EQ(out, c.joined);
        }
    }
}

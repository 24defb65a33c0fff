/*
 * Checks the rules for single pieces of a settings file: turning a value into a 16-bit number,
 * splitting a line into kind, name and value, refusing names and values that would damage the
 * file, and folding letter case. They are plain calls on text with no shared state, so the tests
 * are tables and direct comparisons that need no order.
 */
#include "platform/kernel/profile_syntax.h"

#include <gtest/gtest.h>

#include <string>

using namespace profile;

TEST(ProfileSyntax, int16_read_takes_sign_and_leading_digits_and_clamps)
{
    // Reading skips leading blanks, takes at most one sign, then digits up to the first other
    // character; with no digit there the result is 0. So 12x gives 12, while x12 and +-5 give 0.
    // The last literal is in two parts because \034 in one piece would be a single octal escape;
    // its 5 bytes are 1, 2, NUL, 3, 4.
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"", 0},
        {"7", 7},
        {" 7", 7},
        {"\t-12", -12},
        {"12x", 12},
        {"x12", 0},
        {"-5", -5},
        {"+5", 5},
        {"0015", 15},
        {"-", 0},
        {"+-5", 0},
        {"- 5", 0},
        {"32767", 32767},
        {"32768", 32767},
        {"-32768", -32768},
        {"-32769", -32768},
        {"65535", 32767},   // clamped, never wrapped to -1
        {"65536", 32767},   // clamped, never wrapped to 0
        {"99999999999999999999999", 32767},
        {"-99999999999999999999999", -32768},
        {std::string("12\0" "34", 5), 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_int16(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ProfileSyntax, lines_classify_as_section_key_or_other)
{
    // The first equals sign divides a key line, so Pic0=c:\a=b.bmp keeps the second one in its
    // value. A section name ends at ] or, lacking one, at the end of the line. Quotes are still
    // part of the value at this level.
    const struct {
        std::string line;
        LineKind kind;
        std::string name;
        std::string value;
    } cases[] = {
        {"[SearchPath]", LineKind::section, "SearchPath", ""},
        {"  [ Delay Time ]  ", LineKind::section, "Delay Time", ""},
        {"[Open", LineKind::section, "Open", ""},
        {"[a]b=c", LineKind::section, "a", ""},
        {"[]", LineKind::section, "", ""},
        {"Time=20", LineKind::key, "Time", "20"},
        {"  Time \t=\t 20  ", LineKind::key, "Time", "20"},
        {"Pic0=c:\\a=b.bmp", LineKind::key, "Pic0", "c:\\a=b.bmp"},
        {"Empty=", LineKind::key, "Empty", ""},
        {"Quoted=\" x \"", LineKind::key, "Quoted", "\" x \""},
        {"; Time=20", LineKind::other, "", ""},
        {"  ;[Section]", LineKind::other, "", ""},
        {"no equals sign", LineKind::other, "", ""},
        {"=value", LineKind::other, "", ""},
        {"   ", LineKind::other, "", ""},
        {"", LineKind::other, "", ""},
        {std::string("K\0ey=v\0al", 9), LineKind::key, std::string("K\0ey", 4),
         std::string("v\0al", 4)},
    };
    for (const auto& c : cases) {
        const LineParts parts = parse_line(c.line);
        EXPECT_EQ(parts.kind, c.kind) << c.line;
        EXPECT_EQ(parts.name, c.name) << c.line;
        EXPECT_EQ(parts.value, c.value) << c.line;
    }
}

TEST(ProfileSyntax, names_and_values_that_would_break_the_file_are_refused)
{
    // Each refused text would read back as something else: a=b would split too early, [a would
    // open a section, ;a would be a comment, and a line break would start a second line.
    const struct {
        const char* what;
        Result<void> checked;
    } cases[] = {
        {"section a\nb", check_section_name("a\nb")},
        {"section a\rb", check_section_name("a\rb")},
        {"section a]b", check_section_name("a]b")},
        {"key empty", check_key_name("")},
        {"key a=b", check_key_name("a=b")},
        {"key [a", check_key_name("[a")},
        {"key ;a", check_key_name(";a")},
        {"key a\nb", check_key_name("a\nb")},
        {"value a\nb", check_value("a\nb")},
        {"value a\r", check_value("a\r")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.checked.ok()) << c.what;

    const Result<void> accepted[] = {
        check_section_name("CurrentPictures"), check_section_name("[odd"),
        check_section_name(""),                check_key_name("Pic0"),
        check_key_name("a]b;c"),               check_value(""),
        check_value("c:\\windows\\a=b;c.bmp"),
    };
    // The streamed text is evaluated only when the expectation fails, so refusal() is not called
    // on an accepted result.
    for (const Result<void>& checked : accepted)
        EXPECT_TRUE(checked.ok()) << checked.refusal().reason();
}

TEST(ProfileSyntax, case_folding_touches_only_ascii_letters)
{
    EXPECT_EQ(fold_case("CurrentPictures"), "currentpictures");
    // C4 and E4 are letters in some single-byte character sets, but which letters depends on the
    // set, so such bytes stay as they are.
    EXPECT_EQ(fold_case("PIC_0[\xC4\xE4]"), "pic_0[\xC4\xE4]");
}

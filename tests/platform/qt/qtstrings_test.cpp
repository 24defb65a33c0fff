/*
 * Checks how byte strings become text Qt can show and how tooltips are kept from being read as
 * markup.
 */
#include "platform/qt/qtstrings.h"

#include <gtest/gtest.h>

namespace {

// Bytes that are no UTF-8 show as their values, so two such names never look alike; valid
// text shows as it is.
TEST(QtStrings, bytes_that_are_no_utf8_show_as_their_values)
{
    const struct {
        const char* what;
        const char* bytes;
        const char16_t* shown;
    } cases[] = {
        {"plain", "A_B&C=[D].BMP", u"A_B&C=[D].BMP"},
        {"valid two and three bytes", "caf\xc3\xa9 \xe2\x82\xac", u"caf\u00e9 \u20ac"},
        {"valid four bytes", "\xf0\x9f\x98\x80", u"\U0001F600"},
        {"Latin-1 e acute", "caf\xe9.bmp", u"caf\\xE9.bmp"},
        {"two stray bytes", "\xff\xfe", u"\\xFF\\xFE"},
        {"lead byte cut short at the end", "ab\xc3", u"ab\\xC3"},
        {"lead byte before a plain one", "\xe2\x82Z", u"\\xE2\\x82Z"},
        {"overlong slash", "\xc0\xaf", u"\\xC0\\xAF"},
        {"overlong three bytes", "\xe0\x80\xaf", u"\\xE0\\x80\\xAF"},
        {"surrogate", "\xed\xa0\x80", u"\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", u"\\xF4\\x90\\x80\\x80"},
        {"empty", "", u""},
    };
    // Malformed input is escaped byte by byte, and ordinary text resumes right after it: in E2 82
    // 'Z' the sequence lacks its third byte, so two escapes come out and the Z stays a letter.
    for (const auto& c : cases)
        EXPECT_EQ(screen::to_qstring(c.bytes), QString::fromUtf16(c.shown)) << c.what;
    EXPECT_TRUE(screen::to_qstring(nullptr).isEmpty());
}

TEST(QtStrings, a_tooltip_that_looks_like_markup_shows_as_it_is)
{
    EXPECT_EQ(screen::plain_tooltip(QStringLiteral("A_B.BMP")), QStringLiteral("A_B.BMP"));
    // Qt guesses whether a tooltip is rich text. Text that would pass for markup is therefore
    // escaped and wrapped in a real paragraph, where white-space:pre keeps its spaces; other text
    // comes back unchanged.
    EXPECT_EQ(screen::plain_tooltip(QStringLiteral("<b>x</b>")),
              QStringLiteral("<p style='white-space:pre'>&lt;b&gt;x&lt;/b&gt;</p>"));
}

}  // namespace

/*
 * Runs the wildcard matcher over a table of patterns and names, then over one pattern built to
 * make naive matching explode.
 */
#include "platform/dos/wildcard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(Wildcard, matches_whole_names_ignoring_ascii_case)
{
    // A star may stand for nothing, so "*.bmp" takes ".bmp" but not "bmp", which lacks the dot. A
    // closing ".*" also accepts a name without a dot: "forest.*" takes "FOREST" but not "forests".
    const WildcardCase cases[] = {
        {"*.bmp", "a.BMP", true},
        {"*.BMP", "forest.bmp", true},
        {"*.bmp", "a.bmp.txt", false},
        {"*.bmp", "bmp", false},
        {"*.bmp", ".bmp", true},
        {"*.bmp", "", false},
        {"*BMP", "xbmp", true},
        {"*.bm?", "A.BMX", true},
        {"*.*", "NOEXT", true},
        {"*.*", "a.b.c", true},
        {"forest.*", "FOREST", true},
        {"forest.*", "forests", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"?", "", false},
        {"?", "x", true},
        {"a?c", "ABC", true},
        {"a?c", "AC", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"**a", "a", true},
        {"*a*", "bab", true},
        {"\xC4*", "\xC4rger", true},
        {"\xE4*", "\xC4rger", false},  // only ASCII letters fold
        {"[ab]", "a", false},          // no character classes
        {"[ab]", "[AB]", true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(dos::matches_wildcard(row.pattern, row.name), row.matches)
            << row.pattern << " / " << row.name;
}

TEST(Wildcard, many_stars_against_a_long_name_finish)
{
    // Trying each way to share 4096 letters among 128 stars would not end in reasonable time. The
    // missing "b" forces a full failure, and adding it turns the same input into a match.
    const std::string pattern = std::string(128, '*') + "b";
    const std::string name(4096, 'a');
    EXPECT_FALSE(dos::matches_wildcard(pattern, name));
    EXPECT_TRUE(dos::matches_wildcard(pattern, name + "b"));
}

}  // namespace

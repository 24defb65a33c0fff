/*
 * Checks a settings document held in memory, without touching the disk: bytes go in through parse,
 * are read with find or changed with set, remove_key and remove_section, and come back out through
 * serialize. Two tables drive most of it. One parses text and looks values up; the other parses,
 * applies edits in order and compares the resulting bytes. Both hold the document to one rule,
 * that text nobody edited comes back exactly as it was read.
 */
#include "platform/kernel/profile_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using profile::ProfileDocument;

namespace {

// One question to a document and the answer it must give. A key that is present but empty expects
// "", which is not the same as none; the line empty= in the CRLF case relies on that difference.
struct Lookup {
    std::string section;
    std::string key;
    std::optional<std::string> expected;  // none: missing
};

// Copies the view that find returns into a string of its own, so that it compares with
// Lookup::expected as one optional with another. A missing key stays none and does not turn into
// an empty string.
std::optional<std::string> value_of(const ProfileDocument& document, const Lookup& lookup)
{
    const std::optional<std::string_view> value = document.find(lookup.section, lookup.key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// The same document read again from its own bytes answers every lookup the same way.
void expect_reparse_agrees(const ProfileDocument& document)
{
    // Compares what the document reports in memory with what its written bytes yield on a fresh
    // parse, so an edit that updates one but not the other fails here.
    EXPECT_EQ(ProfileDocument::parse(document.serialize()).visible_entries(),
              document.visible_entries());
}

}  // namespace

TEST(ProfileDocument, lookups_follow_the_reading_rules)
{
    // 1 << 20 is 1048576 characters, all on one line with a short key after it, so both the length
    // and the start of the following line are checked.
    const std::string long_value(1 << 20, 'v');
    // Byte strings holding NUL need an explicit length, since building from a plain literal stops
    // at the first one. The 22 bytes of that case are 4 for [S], 6 for k=a\0b, 4 for the NUL line,
    // 4 for [T] and 4 for x=1, line ends included. In the duplicate case a second [s] is not
    // merged into the first [S]: only=later is not found, although its key occurs nowhere else.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<Lookup> lookups;
    } cases[] = {
        {"letter case of sections and keys",
         "[CurrentPictures]\nPIC0=a\n[numberselected]\nfiles=3\n",
         {{"currentpictures", "pic0", "a"}, {"NumberSelected", "Files", "3"}}},
        {"blanks around names and values",
         "  [ DelayTime ]  \n   Time   =   20   \n",
         {{"DelayTime", "Time", "20"}}},
        {"comment lines",
         "[S]\n;k=commented\n  ; x=y\nk=real\n",
         {{"S", "k", "real"}, {"S", ";k", std::nullopt}, {"S", "x", std::nullopt}}},
        {"CRLF line ends",
         "[S]\r\nk=v\r\nempty=\r\n",
         {{"S", "k", "v"}, {"S", "empty", ""}}},
        {"mixed line ends and no final line end",
         "[S]\r\na=1\nb=2",
         {{"S", "a", "1"}, {"S", "b", "2"}}},
        {"byte-order mark",
         "\xEF\xBB\xBF[S]\nk=v\n",
         {{"S", "k", "v"}}},
        {"first of duplicate sections and keys wins",
         "[S]\nk=first\nk=second\n[T]\n[s]\nk=third\nonly=later\n",
         {{"S", "k", "first"}, {"S", "only", std::nullopt}}},
        {"key before any section is ignored",
         "k=stray\n[S]\nj=1\n",
         {{"S", "k", std::nullopt}, {"", "k", std::nullopt}, {"S", "j", "1"}}},
        {"lines without equals sign are ignored",
         "[S]\nnot a key\nk=v\n",
         {{"S", "not a key", std::nullopt}, {"S", "k", "v"}}},
        {"NUL bytes do not end the parse",
         std::string("[S]\nk=a\0b\n\0\0\0\n[T]\nx=1\n", 22),
         {{"S", "k", std::string("a\0b", 3)}, {"T", "x", "1"}}},
        {"a one megabyte line",
         "[S]\nlong=" + long_value + "\nafter=1\n",
         {{"S", "long", long_value}, {"S", "after", "1"}}},
        {"missing section and key",
         "[S]\nk=v\n",
         {{"Other", "k", std::nullopt}, {"S", "other", std::nullopt}}},
        {"empty file", "", {{"S", "k", std::nullopt}}},
        {"CR-only line ends, as old Macintosh editors save",
         "[S]\rk=v\rj=2\r[T]\rx=1",
         {{"S", "k", "v"}, {"S", "j", "2"}, {"T", "x", "1"}}},
        {"binary junk keeps later sections",
         std::string("\xFE\xFE[\x01\n]]]==\n[[[\n\r\r\r\n[S]\nk=v\n"),
         {{"S", "k", "v"}}},
    };
    for (const auto& c : cases) {
        const ProfileDocument document = ProfileDocument::parse(c.bytes);
        for (const Lookup& lookup : c.lookups) {
            EXPECT_EQ(value_of(document, lookup), lookup.expected)
                << c.what << ": [" << lookup.section << "] " << lookup.key;
        }
        // Ignored lines, stray keys and the byte-order mark must come out too, although no lookup
        // can reach them.
        EXPECT_EQ(document.serialize(), c.bytes) << c.what << ": an unchanged file is kept as read";
    }
}

TEST(ProfileDocument, edits_keep_everything_else_byte_for_byte)
{
    using Edit = std::function<bool(ProfileDocument&)>;
    // The lambda copies the pointers, not the characters. That is enough because the arguments are
    // string literals, which live as long as the program.
    const auto set = [](const char* s, const char* k, const char* v) -> Edit {
        return [=](ProfileDocument& d) { return d.set(s, k, v); };
    };
    const auto remove_key = [](const char* s, const char* k) -> Edit {
        return [=](ProfileDocument& d) { return d.remove_key(s, k); };
    };
    const auto remove_section = [](const char* s) -> Edit {
        return [=](ProfileDocument& d) { return d.remove_section(s); };
    };
    // A new line lands by its section, not by the order of the calls: setting S k, T a and S j on
    // an empty document puts j=2 right after k=v, above [T]. It takes the line end the text
    // already uses, and an empty document gets LF. On removal the duplicates must go as well:
    // taking out k=1 alone would let the later K=3 become the value found.
    const struct {
        const char* what;
        std::string before;
        std::vector<Edit> edits;
        std::string after;
    } cases[] = {
        {"new file: LF, no blanks, no blank lines", "",
         {set("S", "k", "v"), set("T", "a", "1"), set("S", "j", "2")},
         "[S]\nk=v\nj=2\n[T]\na=1\n"},
        {"replace keeps the key's spelling and spacing", "; top\n[s]\nKEY = old  \nz=1\n",
         {set("S", "key", "new")},
         "; top\n[s]\nKEY = new\nz=1\n"},
        {"new key goes after the section's last key, before its blank lines",
         "[A]\nx=1\n\n; about B\n[B]\ny=2\n",
         {set("a", "n", "3")},
         "[A]\nx=1\nn=3\n\n; about B\n[B]\ny=2\n"},
        {"key in an empty section goes under its header", "[A]\n[B]\n",
         {set("A", "k", "v")},
         "[A]\nk=v\n[B]\n"},
        {"CRLF file stays CRLF", "[A]\r\nx=1\r\n",
         {set("A", "y", "2"), set("B", "z", "3")},
         "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"},
        {"CR-only file stays CR-only, its lines never mixed with new ones", "[A]\rx=1\r",
         {set("A", "x", "2"), set("A", "y", "3"), set("B", "z", "4")},
         "[A]\rx=2\ry=3\r[B]\rz=4\r"},
        {"a last line without line end gets one before a new line", "[A]\nx=1",
         {set("A", "y", "2")},
         "[A]\nx=1\ny=2\n"},
        {"new section after a final comment without line end", "[A]\n; end",
         {set("B", "k", "v")},
         "[A]\n; end\n[B]\nk=v\n"},
        {"remove a section with its comments up to the next header",
         "[A]\nx=1\n[Gone]\n; note\nk=v\n\n[B]\ny=2\n",
         {remove_section("gone")},
         "[A]\nx=1\n[B]\ny=2\n"},
        {"remove every section of the name", "[P]\na=1\n[Q]\nq=1\n[p]\nb=2\n",
         {remove_section("P")},
         "[Q]\nq=1\n"},
        {"re-created section goes at the end", "[P]\na=1\n[Q]\nq=1\n",
         {remove_section("P"), set("P", "b", "2")},
         "[Q]\nq=1\n[P]\nb=2\n"},
        {"remove a key and its duplicates", "[A]\nk=1\nx=2\nK=3\n",
         {remove_key("A", "k")},
         "[A]\nx=2\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[A]\nx=1\n",
         {set("A", "x", "2")},
         "\xEF\xBB\xBF[A]\nx=2\n"},
        {"stray keys before any section stay untouched", "k=stray\n",
         {set("S", "k", "v")},
         "k=stray\n[S]\nk=v\n"},
    };
    for (const auto& c : cases) {
        ProfileDocument document = ProfileDocument::parse(c.before);
        // The edits run on the same document, so later ones see what earlier ones did. Each must
        // return true because it changes something.
        for (const Edit& edit : c.edits)
            EXPECT_TRUE(edit(document)) << c.what;
        EXPECT_EQ(document.serialize(), c.after) << c.what;
        expect_reparse_agrees(document);
    }
}

// UTF-16 with its byte-order mark, either byte order, as Windows editors save "Unicode".
TEST(ProfileDocument, utf16_text_is_read_as_text)
{
    // Puts the mark first, then two bytes for each unit: U+00E9 becomes E9 00 in little-endian
    // order and 00 E9 in big-endian. The braces make a string of exactly two characters, so a zero
    // byte is kept.
    const auto utf16 = [](std::u16string_view text, bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : text) {
            const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
            bytes += little ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    // The clef lies beyond U+FFFF and takes two units, D834 and DD1E, which must join into one
    // four-byte UTF-8 sequence. D800 alone is only the first half of such a pair; the x after it
    // ends the hex escape and is an ordinary character.
    const std::u16string text = u"[S]\r\nk=caf\u00e9\r\nclef=\U0001D11E\r\nlone=\xD800x\r\n";
    for (const bool little : {true, false}) {
        const ProfileDocument document = ProfileDocument::parse(utf16(text, little));
        EXPECT_TRUE(document.utf16());
        EXPECT_EQ(document.find("S", "k"), "caf\xC3\xA9") << little;
        EXPECT_EQ(document.find("S", "clef"), "\xF0\x9D\x84\x9E") << "a surrogate pair";
        // The half without a partner reads as U+FFFD, which is EF BF BD in UTF-8, and the x behind
        // it must not be swallowed.
        EXPECT_EQ(document.find("S", "lone"), "\xEF\xBF\xBDx") << "an unpaired surrogate";
    }
    EXPECT_FALSE(ProfileDocument::parse("[S]\nk=v\n").utf16());
}

TEST(ProfileDocument, edits_that_change_nothing_say_so)
{
    // Setting the value a key already has, or removing what is not there, returns false, so a
    // caller can tell from the result whether there is anything to save.
    ProfileDocument document = ProfileDocument::parse("[A]\nx=1\n");
    EXPECT_FALSE(document.set("A", "x", "1"));
    EXPECT_FALSE(document.remove_key("A", "missing"));
    EXPECT_FALSE(document.remove_key("Missing", "x"));
    EXPECT_FALSE(document.remove_section("Missing"));
    EXPECT_EQ(document.serialize(), "[A]\nx=1\n");
}

TEST(ProfileDocument, values_read_back_trimmed_as_a_reparse_would)
{
    ProfileDocument document = ProfileDocument::parse("");
    // The blanks are accepted, but find must not show them: the reader trims values, so the
    // document has to answer now as it would after being written and parsed again.
    document.set("A", "k", "  padded  ");
    // Stops the test on a missing value, since the next line dereferences the optional.
    ASSERT_TRUE(document.find("A", "k").has_value());
    EXPECT_EQ(*document.find("A", "k"), "padded");
    expect_reparse_agrees(document);
}

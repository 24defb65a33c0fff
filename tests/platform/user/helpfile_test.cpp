/*
 * Turns the name of a .hlp file into the name of an HTML page and looks that page up in a folder.
 * help_page_name answers with an empty string for names it will not use, such as those with a
 * path, a drive or a control character, and find_help_file refuses with a reason. The lookup runs
 * on real files in a temporary folder, as it depends on the case of the names there.
 */
#include "platform/user/helpfile.h"

#include "support/files.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpFiles, page_names_keep_the_base_name)
{
    struct Case {
        const char* name;
        const char* page;
    };
    const Case cases[] = {
        {"tavrcfg.hlp", "tavrcfg.html"},
        {"TAVRCFG.HLP", "TAVRCFG.html"},
        {"readme", "readme.html"},
        {"a.b.hlp", "a.b.html"},
        {"", ""},
        {".hlp", ""},
        {"..", ""},
        {"../etc/passwd", ""},
        {"sub/x.hlp", ""},
        {"sub\\x.hlp", ""},
        {"c:x.hlp", ""},
        {"bad\ttab.hlp", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(help_page_name(c.name), c.page) << c.name;
    EXPECT_EQ(help_page_name(nullptr), "");
    // The limit lies between these two lengths: 255 letters still give a page name, 260 give none.
    EXPECT_EQ(help_page_name(std::string(255, 'h').c_str()), std::string(255, 'h') + ".html");
    EXPECT_EQ(help_page_name(std::string(260, 'h').c_str()), "");
}

TEST(HelpFiles, found_in_the_folder_exact_name_first_then_ignoring_case)
{
    TempDir dir;
    write_file(dir / "tavrcfg.html", "<h1>x</h1>");
    write_file(dir / "Other.html", "o");
    // These two names need a file system that tells case apart. "other.hlp" equals neither, so
    // byte order decides: "T" is 0x54 and "t" is 0x74.
    write_file(dir / "OTHER.html", "o");
    write_file(dir / "Mixed.HTML", "m");
    // A folder named like a page must not be taken for one.
    make_folder(dir / "folder.html");

    struct Case {
        const char* name;
        bool ok;
        const char* file;
    };
    const Case cases[] = {
        {"tavrcfg.hlp", true, "tavrcfg.html"},
        {"TAVRCFG.HLP", true, "tavrcfg.html"},
        {"other.hlp", true, "OTHER.html"},   // byte order: "OTHER" before "Other"
        {"Other.hlp", true, "Other.html"},   // exact name wins
        {"mixed.hlp", true, "Mixed.HTML"},
        {"folder.hlp", false, ""},
        {"missing.hlp", false, ""},
        {"../tavrcfg.hlp", false, ""},
    };
    for (const Case& c : cases) {
        const Result<std::string> found = find_help_file(c.name, dir.path());
        EXPECT_EQ(found.ok(), c.ok) << c.name;
        if (c.ok && found.ok()) {
            EXPECT_EQ(found.value(), dir / c.file) << c.name;
        } else if (!found.ok()) {
            // Each refusal has to carry words that can be shown to the user.
            EXPECT_FALSE(found.refusal().reason().empty()) << c.name;
        }
    }
    // An empty folder name finds nothing, even for a page name that was found above.
    EXPECT_FALSE(find_help_file("tavrcfg.hlp", "").ok());
}

}  // namespace

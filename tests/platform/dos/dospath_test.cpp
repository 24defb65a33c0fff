/*
 * Checks how DOS paths are turned into entries on the host. resolve_path starts at a drive's root
 * or its current directory, matches components ignoring case, and returns the DOS form, the host
 * path and the kind of entry, or a refusal with a reason. The current directories are shared state
 * set by chdir, so tests that depend on them call it first. Splitting a search spec is tested on
 * text alone, without the fixture.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/curdir.h"
#include "platform/dos/dospath.h"

#include <filesystem>

namespace {

using dos::LastComponent;

// C: and D: on temporary folders; C: holds case variants, links and a nested tree.
class DosPathTest : public DosTreeFixture {
protected:
    // Three names differing only in case need a host file system that tells case apart. The link
    // `up` points outside its own folder, so `..` after it gives one answer when followed on the
    // host and another when undone in the path.
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        map_drive("c:", "c");
        map_drive("d:", "d");
        write_file(host("c/windows/forest.bmp"), "forest");
        write_file(host("c/case/ABC"), "upper");
        write_file(host("c/case/Abc"), "mixed");
        write_file(host("c/case/abc"), "lower");
        write_file(host("c/case/zz"), "lower only");
        make_link(host("c/nowhere"), host("c/links/Pic"));  // broken, sorts before "pic"
        write_file(host("c/links/pic"), "picture");
        make_link(host("c/windows"), host("c/links/up"));
        write_file(host("d/sub/x.txt"), "d");
    }
};

struct ResolveCase {
    const char* path;
    const char* dos_form;  // null: refused
};

// A usable exact match wins over case variants; without one, byte order decides, so aBC gives ABC,
// whose 0x42 is below the 0x62 in Abc. Going up from a root stays there, and a file cannot be
// passed through, not even by `..`. Empty and bare-drive paths give the root because no directory
// has been changed yet.
TEST_F(DosPathTest, resolves_existing_entries)
{
    const ResolveCase cases[] = {
        {"C:\\windows\\forest.bmp", "C:\\windows\\forest.bmp"},
        {"c:\\WINDOWS\\FOREST.BMP", "C:\\windows\\forest.bmp"},
        {"C:/windows/forest.bmp", "C:\\windows\\forest.bmp"},
        {"C:\\\\windows\\\\forest.bmp", "C:\\windows\\forest.bmp"},
        {"C:\\windows\\", "C:\\windows"},
        {"C:\\", "C:\\"},
        {"C:", "C:\\"},
        {"", "C:\\"},
        {"\\windows", "C:\\windows"},
        {"windows\\.\\forest.bmp", "C:\\windows\\forest.bmp"},
        {"C:\\case\\ABC", "C:\\case\\ABC"},
        {"C:\\case\\Abc", "C:\\case\\Abc"},
        {"C:\\case\\abc", "C:\\case\\abc"},
        {"C:\\case\\aBC", "C:\\case\\ABC"},   // first case variant in byte order
        {"C:\\case\\ZZ", "C:\\case\\zz"},
        {"C:\\links\\Pic", "C:\\links\\pic"},  // exact name is a broken link: skipped
        {"C:\\links\\PIC", "C:\\links\\pic"},
        {"C:\\links\\up\\forest.bmp", "C:\\links\\up\\forest.bmp"},
        {"C:\\links\\up\\..", "C:\\links"},    // `..` undoes the component, not the link
        {"C:\\..", "C:\\"},
        {"C:\\..\\..\\windows", "C:\\windows"},
        {"C:\\windows\\..\\..\\..", "C:\\"},
        {"d:\\SUB\\X.TXT", "D:\\sub\\x.txt"},
        {"C:\\nothing", nullptr},
        {"C:\\windows\\forest.bmp\\x", nullptr},
        {"C:\\windows\\forest.bmp\\..", nullptr},
        {"C:\\links\\nowhere", nullptr},
        {"E:\\windows", nullptr},              // not mapped
        {"Z:\\", nullptr},
        {"1:\\windows", nullptr},
        {":\\windows", nullptr},
        {"C:\\win\x01dows", nullptr},
        {"C:\\windows\x7F", nullptr},
    };
    for (const auto& row : cases) {
        const Result<dos::ResolvedPath> result = dos::resolve_path(row.path);
        if (row.dos_form == nullptr) {
            EXPECT_FALSE(result.ok()) << row.path;
            EXPECT_FALSE(result.refusal().reason().empty()) << row.path;
            continue;
        }
        ASSERT_TRUE(result.ok()) << row.path << ": " << result.refusal().reason();
        EXPECT_EQ(result.value().dos_path, row.dos_form) << row.path;
    }
}

// The contents tell which of the three case variants was reached. A path that does not resolve
// gives an empty string instead of a refusal.
TEST_F(DosPathTest, host_path_reaches_the_entry_found)
{
    EXPECT_EQ(read_file(dos::host_path_for("C:\\CASE\\aBc")), "upper");
    EXPECT_EQ(read_file(dos::host_path_for("C:\\links\\PIC")), "picture");
    EXPECT_EQ(read_file(dos::host_path_for("C:\\LINKS\\UP\\Forest.Bmp")), "forest");
    EXPECT_EQ(dos::host_path_for("C:\\missing"), "");
}

TEST_F(DosPathTest, kind_of_last_component)
{
    EXPECT_EQ(dos::resolve_path("C:\\windows").value().kind, dos::EntryKind::folder);
    EXPECT_EQ(dos::resolve_path("C:\\windows\\forest.bmp").value().kind, dos::EntryKind::file);
    EXPECT_EQ(dos::resolve_path("C:\\links\\up").value().kind, dos::EntryKind::folder);
}

// Folders on the way take the spelling on disk, while a missing last component keeps the caller's:
// WINDOWS becomes windows but New.Bmp stays. The host path goes through the drive's link in the
// devices folder, not its target. An existing last component is matched as usual, and a missing
// folder on the way is still refused.
TEST_F(DosPathTest, new_last_component_is_taken_as_written)
{
    const Result<dos::ResolvedPath> fresh = dos::resolve_path("c:\\WINDOWS\\New.Bmp", LastComponent::may_be_new);
    ASSERT_TRUE(fresh.ok()) << fresh.refusal().reason();
    EXPECT_EQ(fresh.value().kind, dos::EntryKind::missing);
    EXPECT_EQ(fresh.value().dos_path, "C:\\windows\\New.Bmp");
    EXPECT_EQ(fresh.value().host_path, devices() + "/c:/windows/New.Bmp");

    const Result<dos::ResolvedPath> existing =
        dos::resolve_path("C:\\windows\\FOREST.BMP", LastComponent::may_be_new);
    EXPECT_EQ(existing.value().host_path, devices() + "/c:/windows/forest.bmp");

    EXPECT_FALSE(dos::resolve_path("C:\\missing\\new.bmp", LastComponent::may_be_new).ok());
    EXPECT_FALSE(dos::resolve_path("C:\\missing", LastComponent::must_exist).ok());
}

TEST_F(DosPathTest, relative_paths_start_at_the_drives_current_directory)
{
    ASSERT_EQ(dos::chdir("C:\\windows"), 0);
    ASSERT_EQ(dos::chdir("D:\\sub"), 0);
    const ResolveCase cases[] = {
        {"forest.bmp", "C:\\windows\\forest.bmp"},
        {"C:forest.bmp", "C:\\windows\\forest.bmp"},
        {"D:x.txt", "D:\\sub\\x.txt"},
        {"..\\case\\abc", "C:\\case\\abc"},
        {"\\windows", "C:\\windows"},
        {"D:..", "D:\\"},
        {".", "C:\\windows"},
    };
    for (const auto& row : cases) {
        const Result<dos::ResolvedPath> result = dos::resolve_path(row.path);
        ASSERT_TRUE(result.ok()) << row.path << ": " << result.refusal().reason();
        EXPECT_EQ(result.value().dos_path, row.dos_form) << row.path;
    }
}

TEST_F(DosPathTest, current_directory_removed_behind_our_back_names_nothing)
{
    ASSERT_EQ(dos::chdir("D:\\sub"), 0);
    std::filesystem::remove_all(host("d/sub"));
    EXPECT_FALSE(dos::resolve_path("D:x.txt").ok());
    // A path from the root does not use the lost directory, so the drive stays usable.
    EXPECT_TRUE(dos::resolve_path("D:\\").ok());
}

// "C:\" is 3 characters: a 200-character folder and a 55-character name make 259.
TEST_F(DosPathTest, dos_form_of_259_characters_is_the_limit)
{
    const std::string folder(200, 'f');
    write_file(host("c/" + folder + "/" + std::string(55, 'n')), "fits");
    // This file exists, so refusing its name below is due to length and not to a missing entry.
    write_file(host("c/" + folder + "/" + std::string(56, 'n')), "too long");

    const std::string fits = "C:\\" + folder + "\\" + std::string(55, 'n');
    ASSERT_EQ(fits.size(), 259u);
    EXPECT_TRUE(dos::resolve_path(fits).ok());
    EXPECT_FALSE(dos::resolve_path(fits + "n").ok());  // the path itself is 260 long

    // Short relative paths whose resolved form runs past the limit are refused too.
    ASSERT_EQ(dos::chdir(("C:\\" + folder).c_str()), 0);
    // The folder's form is 203 characters; a separator and 55 more make 259. One more gives 260,
    // even though the text passed in is short.
    EXPECT_TRUE(dos::resolve_path(std::string(55, 'N')).ok());
    EXPECT_FALSE(dos::resolve_path(std::string(56, 'n')).ok());
    EXPECT_FALSE(dos::resolve_path(std::string(56, 'x'), LastComponent::may_be_new).ok());
}

TEST_F(DosPathTest, paths_of_any_length_fail_cleanly)
{
    for (const std::size_t length : {260u, 4096u, 100000u}) {
        EXPECT_FALSE(dos::resolve_path("C:\\" + std::string(length, 'a')).ok());
        EXPECT_FALSE(dos::resolve_path(std::string(length, '\\')).ok());
    }
    EXPECT_TRUE(dos::resolve_path(std::string(259, '\\')).ok());
    std::string ups = "C:";
    // Two characters plus 85 steps of three make 257; another step would make 260. All 85 steps up
    // stay at the root.
    while (ups.size() + 3 <= 259)
        ups += "\\..";
    EXPECT_EQ(dos::resolve_path(ups).value().dos_path, "C:\\");
}

// In each row the folder and pattern joined give back the spec unchanged.
struct SpecCase {
    const char* spec;
    const char* folder;
    const char* pattern;
};

TEST(SplitSearchSpec, cuts_before_the_last_component)
{
    const SpecCase cases[] = {
        {"C:\\WINDOWS\\*.BMP", "C:\\WINDOWS\\", "*.BMP"},
        {"C:\\\\*.bmp", "C:\\\\", "*.bmp"},
        {"C:*.bmp", "C:", "*.bmp"},
        {"*.bmp", "", "*.bmp"},
        {"sub/*.*", "sub/", "*.*"},
        {"C:\\WINDOWS\\", "C:\\WINDOWS\\", ""},
        {"C:", "C:", ""},
        {"", "", ""},
    };
    for (const auto& row : cases) {
        const dos::SearchSpec split = dos::split_search_spec(row.spec);
        EXPECT_EQ(split.folder, row.folder) << row.spec;
        EXPECT_EQ(split.pattern, row.pattern) << row.spec;
    }
}

}  // namespace

/*
 * Fills one folder with plain, read-only, hidden, linked and special entries and checks what
 * DOS-style searches report about it. A search starts with findfirst, which fills a block with the
 * first match, goes on with findnext on the same block until that returns -1, and may be dropped
 * early with findclose. The helpers wrap those calls into a list of names or a single block, so
 * tests can compare whole results.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/curdir.h"
#include "platform/dos/dirsearch.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using dos::FA_ARCH;
using dos::FA_DIREC;
using dos::FA_HIDDEN;
using dos::FA_RDONLY;
using dos::FA_SYSTEM;
using Names = std::vector<std::string>;

// Binding is what creates the entry on disk; no listen or connection is needed. The path must be
// strictly shorter than sun_path because the copy includes the terminating zero.
void make_socket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);  // the socket file stays
}

// A C:\WINDOWS with every kind of entry a search must sort, keep or pass over.
class DirSearchTest : public DosTreeFixture {
protected:
    // The base set-up must come first: map_drive places its link inside the devices folder made
    // there. The broken link's target is never created, and the names with a backslash or control
    // character are legal on the host but appear in no expected list.
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        map_drive("c:", "c");
        for (const char* name : {"A.BMP", "A1.BMP", "B.bmp", "_x.bmp", "Z.BMP", "a.bmp", "1.bmp",
                                 "readme.txt", "NOEXT", ".hidden.bmp", "back\\slash.bmp",
                                 "ctl\x01.bmp", "tab\t.bmp", "ro.bmp"})
            write_file(windows(name), "12345");
        make_folder(windows("OLD.BMP"));
        make_folder(windows("sub"));
        make_folder(windows(".cfg"));
        ASSERT_EQ(mkfifo(windows("pipe.bmp").c_str(), 0600), 0);
        make_socket(windows("sock.bmp"));
        make_link(host("nowhere"), windows("broken.bmp"));
        make_link(windows("A.BMP"), windows("link.bmp"));
        make_link(windows("sub"), windows("linkdir"));
        chmod(windows("ro.bmp").c_str(), 0444);
    }

    std::string windows(const std::string& name) { return host("c/windows/" + name); }

    // A failed findfirst and a search with no matches both give an empty list, so an empty
    // expectation does not tell them apart.
    static Names search(const std::string& spec, int attrib)
    {
        Names names;
        dos::ffblk block;
        for (int done = dos::findfirst(spec.c_str(), &block, attrib); done == 0;
             done = dos::findnext(&block))
            names.emplace_back(block.ff_name);
        return names;
    }

    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a block; after a failure the caller's checks still run.
    static dos::ffblk find_one(const std::string& spec, int attrib)
    {
        dos::ffblk block;
        EXPECT_EQ(dos::findfirst(spec.c_str(), &block, attrib), 0) << spec;
        return block;
    }
};

// Byte order puts digits before capitals, then the underscore, then small letters; A.BMP precedes
// A1.BMP because '.' (0x2E) is below '1' (0x31). The link to a file counts as a file.
const Names bitmaps = {"1.bmp", "A.BMP", "A1.BMP", "B.bmp", "Z.BMP", "_x.bmp", "a.bmp",
                       "link.bmp", "ro.bmp"};

struct SearchCase {
    const char* spec;
    int attrib;
    Names expected;
};

// Attribute bits add kinds of entry to the plain files instead of selecting only those kinds:
// FA_DIREC still lists the bitmaps and adds OLD.BMP. A `?` needs one character, so a?.bmp finds
// A1.BMP but not a.bmp, while *.* also takes NOEXT.
TEST_F(DirSearchTest, lists_matching_entries_in_byte_order)
{
    const SearchCase cases[] = {
        {"C:\\windows\\*.bmp", 0, bitmaps},
        {"c:\\WINDOWS\\*.BMP", 0, bitmaps},
        {"C:\\\\windows\\\\*.bmp", 0, bitmaps},
        {"C:\\windows\\*.bmp", FA_DIREC,
         {"1.bmp", "A.BMP", "A1.BMP", "B.bmp", "OLD.BMP", "Z.BMP", "_x.bmp", "a.bmp", "link.bmp",
          "ro.bmp"}},
        {"C:\\windows\\*.bmp", FA_HIDDEN,
         {".hidden.bmp", "1.bmp", "A.BMP", "A1.BMP", "B.bmp", "Z.BMP", "_x.bmp", "a.bmp",
          "link.bmp", "ro.bmp"}},
        {"C:\\windows\\*.bmp", FA_SYSTEM,
         {"1.bmp", "A.BMP", "A1.BMP", "B.bmp", "Z.BMP", "_x.bmp", "a.bmp", "link.bmp",
          "pipe.bmp", "ro.bmp", "sock.bmp"}},
        {"C:\\windows\\*.*", FA_DIREC,
         {"1.bmp", "A.BMP", "A1.BMP", "B.bmp", "NOEXT", "OLD.BMP", "Z.BMP", "_x.bmp", "a.bmp",
          "link.bmp", "linkdir", "readme.txt", "ro.bmp", "sub"}},
        {"C:\\windows\\*", 0,
         {"1.bmp", "A.BMP", "A1.BMP", "B.bmp", "NOEXT", "Z.BMP", "_x.bmp", "a.bmp", "link.bmp",
          "readme.txt", "ro.bmp"}},
        {"C:\\windows\\a?.bmp", 0, {"A1.BMP"}},
        {"C:\\windows\\a.bmp", 0, {"A.BMP", "a.bmp"}},
        {"C:\\windows\\noext.*", 0, {"NOEXT"}},
        {"C:\\windows\\s*", FA_DIREC, {"sub"}},
        {"C:\\windows\\nothing*.x", FA_DIREC, {}},
        {"C:\\missing\\*.*", FA_DIREC, {}},
        {"C:\\windows\\", FA_DIREC, {}},
        {"C:\\windows\\A.BMP\\*.*", FA_DIREC, {}},
        {"E:\\*.*", FA_DIREC, {}},
        {"", FA_DIREC, {}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(search(row.spec, row.attrib), row.expected) << row.spec << " " << row.attrib;
}

TEST_F(DirSearchTest, relative_specs_search_the_current_directory)
{
    ASSERT_EQ(dos::chdir("C:\\windows"), 0);
    EXPECT_EQ(search("*.bmp", 0), bitmaps);
    EXPECT_EQ(search("C:*.bmp", 0), bitmaps);
    EXPECT_EQ(search("..\\windows\\*.bmp", 0), bitmaps);
    // Since '.' sorts below 'c', either dot entry would come ahead of .cfg if it were listed.
    EXPECT_EQ(search("*.*", FA_DIREC | FA_HIDDEN).front(), ".cfg");  // never "." or ".."
}

TEST_F(DirSearchTest, attributes_size_and_stamp)
{
    EXPECT_EQ(find_one("C:\\windows\\A.BMP", 0).ff_attrib, FA_ARCH);
    EXPECT_EQ(find_one("C:\\windows\\ro.bmp", 0).ff_attrib, FA_RDONLY | FA_ARCH);
    EXPECT_EQ(find_one("C:\\windows\\OLD.BMP", FA_DIREC).ff_attrib, FA_DIREC);
    EXPECT_EQ(find_one("C:\\windows\\linkdir", FA_DIREC).ff_attrib, FA_DIREC);
    EXPECT_EQ(find_one("C:\\windows\\.hidden.bmp", FA_HIDDEN).ff_attrib, FA_HIDDEN | FA_ARCH);
    EXPECT_EQ(find_one("C:\\windows\\.cfg", FA_HIDDEN | FA_DIREC).ff_attrib, FA_HIDDEN | FA_DIREC);
    EXPECT_EQ(find_one("C:\\windows\\pipe.bmp", FA_SYSTEM).ff_attrib, FA_SYSTEM);

    const dos::ffblk link = find_one("C:\\windows\\link.bmp", 0);
    EXPECT_EQ(link.ff_fsize, 5);  // the target's size: links are followed
    // The year sits above the low nine bits as an offset from 1980, so the bound is 44.
    EXPECT_GE(link.ff_fdate >> 9, 2024 - 1980);  // just written
    EXPECT_EQ(find_one("C:\\windows\\sub", FA_DIREC).ff_fsize, 0);
}

TEST_F(DirSearchTest, names_that_fill_the_dos_path_limit)
{
    // "C:\long\" is 8 characters: 251 more make 259.
    write_file(host("c/long/" + std::string(251, 'n')), "");
    // Eight characters plus 252 make 260, one too many. As 'm' sorts before 'n', the search has to
    // pass over this entry and still go on to the next.
    write_file(host("c/long/" + std::string(252, 'm')), "");
    EXPECT_EQ(search("C:\\long\\*.*", 0), Names{std::string(251, 'n')});
}

TEST_F(DirSearchTest, search_ends_cleanly_and_can_be_dropped_or_copied)
{
    dos::ffblk block;
    ASSERT_EQ(dos::findfirst("C:\\windows\\?.bmp", &block, 0), 0);
    EXPECT_STREQ(block.ff_name, "1.bmp");
    // The copy keeps its own position and listing: advancing and closing the first block leaves it
    // at 1.bmp, so its next match is A.BMP.
    dos::ffblk copy = block;
    ASSERT_EQ(dos::findnext(&block), 0);
    EXPECT_STREQ(block.ff_name, "A.BMP");
    dos::findclose(&block);
    EXPECT_EQ(dos::findnext(&block), -1);
    EXPECT_EQ(errno, ENOENT);

    ASSERT_EQ(dos::findnext(&copy), 0);
    EXPECT_STREQ(copy.ff_name, "A.BMP");
    for (const char* name : {"B.bmp", "Z.BMP", "a.bmp"}) {
        ASSERT_EQ(dos::findnext(&copy), 0);
        EXPECT_STREQ(copy.ff_name, name);
    }
    EXPECT_EQ(dos::findnext(&copy), -1);
    EXPECT_TRUE(copy.ff_listing.empty());
    EXPECT_EQ(dos::findnext(&copy), -1);

    ASSERT_EQ(dos::findfirst("C:\\windows\\sub", &copy, FA_DIREC), 0);  // a block is reusable
    EXPECT_STREQ(copy.ff_name, "sub");
    EXPECT_EQ(dos::findfirst("C:\\nothing", &copy, 0), -1);
    EXPECT_TRUE(copy.ff_listing.empty());
}

TEST_F(DirSearchTest, null_arguments_fail)
{
    dos::ffblk block;
    EXPECT_EQ(dos::findfirst(nullptr, &block, 0), -1);
    EXPECT_EQ(dos::findfirst("*.*", nullptr, 0), -1);
    EXPECT_EQ(dos::findnext(nullptr), -1);
    dos::findclose(nullptr);
}

TEST_F(DirSearchTest, overlong_spec_fails)
{
    dos::ffblk block;
    EXPECT_EQ(dos::findfirst(("C:\\windows\\" + std::string(300, '*')).c_str(), &block, 0), -1);
    EXPECT_EQ(dos::findfirst(std::string(100000, '\\').c_str(), &block, 0), -1);
}

TEST_F(DirSearchTest, devices_are_system_entries)
{
    // remove_all deletes the map's links themselves and does not follow them into the drive
    // folders.
    std::filesystem::remove_all(devices());  // the default map, with Z: at the host's root
    EXPECT_EQ(search("Z:\\dev\\null", 0), Names{});
    EXPECT_EQ(search("Z:\\dev\\null", FA_SYSTEM), Names{"null"});
}

}  // namespace

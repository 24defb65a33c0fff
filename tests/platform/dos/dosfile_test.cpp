/*
 * Opens files by DOS path through DosFile and checks the result both through the object and
 * directly on the host's disk. An object holds at most one open file, with one position that
 * reads, writes and seeks share. A failed open leaves it closed with a refusal that gives the
 * reason, and pipes, terminals and devices are turned away at that point, before a read could
 * block.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/dosfile.h"

#include <filesystem>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Mode = DosFile::Mode;

class DosFileTest : public DosTreeFixture {
protected:
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        map_drive("c:", "c");
        write_file(host("c/windows/forest.bmp"), "old contents, longer than the new");
    }
};

// Carriage returns, line feeds, a zero and a ^Z: nothing is translated either way.
const std::string binary("BM\r\n\0\x1A\n\r\xFF", 9);

TEST_F(DosFileTest, writes_and_reads_byte_for_byte)
{
    DosFile out;
    ASSERT_TRUE(out.open("C:\\WINDOWS\\NEW.BMP", Mode::write));
    EXPECT_EQ(out.write(binary.data(), static_cast<long>(binary.size())), 9);
    EXPECT_EQ(out.tell(), 9);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(read_file(host("c/windows/NEW.BMP")), binary);

    DosFile in;
    ASSERT_TRUE(in.open("c:\\windows\\new.bmp", Mode::read));
    EXPECT_EQ(in.size(), 9);
    char buffer[16] = {};
    EXPECT_EQ(in.read(buffer, 2), 2);
    // Position 9 is the end of the nine bytes and a valid place to seek: a read there gives 0, not
    // an error. From 2, asking for 16 gives the 7 bytes left. A refused seek leaves the position
    // alone, here at 9 from the last read.
    EXPECT_TRUE(in.seek(9));
    EXPECT_EQ(in.tell(), 9);
    EXPECT_EQ(in.read(buffer, 4), 0);  // at the end
    EXPECT_TRUE(in.seek(2));
    EXPECT_EQ(in.read(buffer, 16), 7);
    EXPECT_EQ(std::string(buffer, 7), binary.substr(2));
    EXPECT_FALSE(in.seek(-1));
    EXPECT_EQ(in.tell(), 9);
}

// The seeded text is longer than the three bytes written, so a missing truncation would leave its
// tail behind. The file on disk keeps its own spelling and no second one appears.
TEST_F(DosFileTest, write_truncates_the_existing_file_found_ignoring_case)
{
    DosFile out;
    ASSERT_TRUE(out.open("C:\\WINDOWS\\FOREST.BMP", Mode::write));
    EXPECT_EQ(out.write("new", 3), 3);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(read_file(host("c/windows/forest.bmp")), "new");
    EXPECT_FALSE(file_exists(host("c/windows/FOREST.BMP")));
}

TEST_F(DosFileTest, open_refuses_what_it_cannot_use_at_once_with_a_reason)
{
    make_folder(host("c/folder"));
    ASSERT_EQ(mkfifo(host("c/fifo").c_str(), 0600), 0);
    make_link(host("c/target"), host("c/broken"));
    // The kind is judged by what a link leads to, so this one is refused as a pipe as well.
    make_link(host("c/fifo"), host("c/fifolink"));
    const struct {
        const char* path;
        Mode mode;
        const char* reason;  // null: any reason
    } cases[] = {
        {"C:\\missing.bmp", Mode::read, nullptr},
        {"C:\\folder", Mode::read, "a folder, not a file"},
        {"C:\\folder", Mode::write, "a folder, not a file"},
        {"C:\\nofolder\\x.bmp", Mode::write, nullptr},
        {"C:\\", Mode::read, "a folder, not a file"},
        {"E:\\x.bmp", Mode::write, nullptr},
        {"C:\\fifo", Mode::read, "a pipe, not a file"},  // would wait for a writer for ever
        {"C:\\fifo", Mode::write, "a pipe, not a file"},
        {"C:\\fifolink", Mode::read, "a pipe, not a file"},
        {"C:\\broken", Mode::write, nullptr},
        {"C:\\bad\x01name", Mode::write, nullptr},
    };
    for (const auto& row : cases) {
        DosFile file;
        EXPECT_FALSE(file.open(row.path, row.mode)) << row.path;
        EXPECT_FALSE(file.is_open()) << row.path;
        ASSERT_NE(file.refusal(), nullptr) << row.path;
        if (row.reason != nullptr) {
            EXPECT_EQ(file.refusal()->reason(), row.reason) << row.path;
        }
    }
    // On the host, opening a dangling link with creation allowed would create its target, so the
    // target's absence shows that no such open took place.
    EXPECT_FALSE(file_exists(host("c/target")));  // nothing written through the broken link
    EXPECT_FALSE(file_exists(host("c/bad\x01name")));
    DosFile none;
    EXPECT_FALSE(none.open(nullptr, Mode::read));
}

// With nothing open, closing counts as success, while the other calls report -1 or false.
TEST_F(DosFileTest, closed_file_reports_errors)
{
    DosFile file;
    char byte = 0;
    EXPECT_EQ(file.read(&byte, 1), -1);
    EXPECT_EQ(file.write(&byte, 1), -1);
    EXPECT_FALSE(file.seek(0));
    EXPECT_EQ(file.tell(), -1);
    EXPECT_EQ(file.size(), -1);
    EXPECT_TRUE(file.close());
}

// No close stands between the two opens; the write must land in the second file.
TEST_F(DosFileTest, reopening_closes_the_previous_file)
{
    DosFile file;
    ASSERT_TRUE(file.open("C:\\windows\\forest.bmp", Mode::read));
    ASSERT_TRUE(file.open("C:\\windows\\other.bmp", Mode::write));
    EXPECT_EQ(file.write("x", 1), 1);
    EXPECT_TRUE(file.close());
    EXPECT_EQ(read_file(host("c/windows/other.bmp")), "x");
}

class DosFileDefaultMapTest : public DosTreeFixture {
protected:
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        // Plain remove is enough because no drive has been mapped here; it would fail on a folder
        // that still held links.
        std::filesystem::remove(devices());  // the default map: Z: is the host's root
    }
};

// A terminal, or a device that never answers, would hold a read for ever; none is opened.
TEST_F(DosFileDefaultMapTest, devices_and_terminals_are_refused_at_once)
{
    int controller = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    // ttyname gives a host path with forward slashes, such as /dev/pts/3, which becomes
    // Z:/dev/pts/3.
    const std::string terminal_path = "Z:" + std::string(ttyname(terminal));
    const struct {
        std::string path;
        Mode mode;
    } cases[] = {
        {terminal_path, Mode::read},    {terminal_path, Mode::write},
        {"Z:\\dev\\ptmx", Mode::read},  {"Z:\\DEV\\ZERO", Mode::read},
        {"Z:\\dev\\full", Mode::write}, {"Z:\\dev\\null", Mode::write},
    };
    for (const auto& row : cases) {
        DosFile file;
        EXPECT_FALSE(file.open(row.path.c_str(), row.mode)) << row.path;
        ASSERT_NE(file.refusal(), nullptr) << row.path;
        EXPECT_EQ(file.refusal()->reason(), "a device, not a file") << row.path;
    }
    ::close(controller);
    ::close(terminal);
}

}  // namespace

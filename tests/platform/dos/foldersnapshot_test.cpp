#include "platform/dos/dostree.h"

#include "platform/dos/dirsearch.h"
#include "platform/dos/dosfile.h"
#include "platform/dos/dospath.h"
#include "platform/dos/folderwatch.h"
#include "platform/dos/foldersnapshot.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Row = std::tuple<std::string, int, long, int, int>;  // name, attributes, size, time, date
using Listing = std::vector<Row>;

Listing list(const std::string& spec)
{
    Listing rows;
    dos::ffblk block;
    for (int done = dos::findfirst(spec.c_str(), &block, dos::FA_DIREC); done == 0;
         done = dos::findnext(&block))
        rows.emplace_back(block.ff_name, block.ff_attrib, block.ff_fsize, block.ff_ftime,
                          block.ff_fdate);
    return rows;
}

void set_time(const std::string& path, time_t when)
{
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

void append(const std::string& path, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
}

constexpr time_t year_2000 = 946728000;  // 2000-01-01, far from any time a test runs at

// A folder of C: with files, a folder, a link out of it, a broken link and a file with a
// second name in a folder beside it.
struct Scene {
    std::string folder;  // host path of C:\<dos_name>
    std::string other;   // host path of a folder outside it
    std::string dos_name;

    std::string in(const std::string& name) const { return folder + "/" + name; }
    std::string out(const std::string& name) const { return other + "/" + name; }
    std::string spec() const { return "C:\\" + dos_name + "\\*.*"; }
};

class FolderSnapshotTest : public DosTreeFixture {
protected:
    void SetUp() override
    {
        DosTreeFixture::SetUp();
        map_drive("c:", "c");
    }

    Scene make_scene(const std::string& dos_name)
    {
        const Scene scene{host("c/" + dos_name), host("other_" + dos_name), dos_name};
        for (const char* name : {"A.BMP", "B.BMP", "C.BMP"})
            write_file(scene.in(name), "12345");
        write_file(scene.out("T.BMP"), "1");
        make_folder(scene.in("SUB"));
        set_time(scene.in("SUB"), year_2000);
        make_link(scene.out("T.BMP"), scene.in("LINK.BMP"));
        make_link(scene.out("LATER.BMP"), scene.in("DEAD.BMP"));
        write_file(scene.in("TWICE.BMP"), "12");
        EXPECT_EQ(link(scene.in("TWICE.BMP").c_str(), scene.out("TWICE.BMP").c_str()), 0);
        return scene;
    }

    static bool watched(const Scene& scene)
    {
        const int fd = open(scene.folder.c_str(), O_RDONLY | O_DIRECTORY);
        const bool active = dos::FolderWatch(fd).active();
        close(fd);
        return active;
    }
};

struct Change {
    const char* what;
    std::function<void(const Scene&)> make;
};

// Changes to a scene, each made after the folder was read once.
const std::vector<Change>& changes()
{
    namespace fs = std::filesystem;
    static const std::vector<Change> all = {
        {"file created", [](const Scene& s) { write_file(s.in("NEW.BMP"), "x"); }},
        {"file deleted", [](const Scene& s) { fs::remove(s.in("B.BMP")); }},
        {"file renamed", [](const Scene& s) { fs::rename(s.in("A.BMP"), s.in("Z.BMP")); }},
        {"file moved in", [](const Scene& s) { fs::rename(s.out("T.BMP"), s.in("IN.BMP")); }},
        {"file moved out", [](const Scene& s) { fs::rename(s.in("C.BMP"), s.out("C.BMP")); }},
        {"file made read-only", [](const Scene& s) { chmod(s.in("A.BMP").c_str(), 0444); }},
        {"file grown", [](const Scene& s) { append(s.in("A.BMP"), "6789"); }},
        {"file time set", [](const Scene& s) { set_time(s.in("A.BMP"), year_2000); }},
        {"link target grown", [](const Scene& s) { append(s.out("T.BMP"), "23"); }},
        {"file changed through its other name",
         [](const Scene& s) { append(s.out("TWICE.BMP"), "345"); }},
        {"broken link comes alive", [](const Scene& s) { write_file(s.out("LATER.BMP"), "abc"); }},
        {"subfolder changed inside", [](const Scene& s) { write_file(s.in("SUB/IN.TXT"), ""); }},
        {"folder replaced at its path",
         [](const Scene& s) {
             fs::rename(s.folder, s.folder + ".old");
             write_file(s.in("ONLY.BMP"), "1");
         }},
        {"the folder above replaced, nothing reported on the folder itself",
         [](const Scene& s) {
             const fs::path above = fs::path(s.folder).parent_path();
             fs::rename(above, above.string() + ".old" + s.dos_name);
             write_file(s.in("ONLY.BMP"), "1");
         }},
    };
    return all;
}

// Every change shows in the next listing exactly as a fresh read of the folder shows it, also
// the ones nothing reports on the folder itself.
TEST_F(FolderSnapshotTest, every_change_shows_in_the_next_listing)
{
    int number = 0;
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.what);
        const Scene scene = make_scene(std::string("P").append(std::to_string(++number)));
        const Listing before = list(scene.spec());
        change.make(scene);
        const Listing after = list(scene.spec());
        dos::forget_folder_snapshots();
        EXPECT_EQ(after, list(scene.spec()));
        EXPECT_NE(after, before);
    }
}

TEST_F(FolderSnapshotTest, an_unchanged_folder_is_read_once)
{
    const Scene scene = make_scene("PICS");
    if (!watched(scene))
        GTEST_SKIP() << "the temporary folder's file system reports no changes to a watch";
    const std::size_t reads = dos::folder_reads();
    const Listing first = list(scene.spec());
    EXPECT_EQ(list("C:\\PICS\\*.BMP").size(), first.size() - 1);  // all but SUB
    EXPECT_EQ(list(scene.spec()), first);
    EXPECT_EQ(dos::folder_reads(), reads + 1);
}

TEST_F(FolderSnapshotTest, another_folder_or_a_forgotten_one_is_read_again)
{
    make_scene("PICS");
    const std::size_t reads = dos::folder_reads();
    list("C:\\PICS\\*.*");
    list("C:\\*.*");
    list("C:\\PICS\\*.*");
    dos::forget_folder_snapshots();
    list("C:\\PICS\\*.*");
    EXPECT_EQ(dos::folder_reads(), reads + 4);
}

// What a lookup of a name tells: resolved or why not, the entry's kind and host path, and the
// file's length: told without opening it when that can be, else as the host has it.
using Lookup = std::tuple<bool, int, std::string, long>;

long length_of(const char* dos_path, const std::string& host_path)
{
    if (const std::optional<long> known = DosFile::known_size(dos_path))
        return *known;
    struct stat info {};
    return stat(host_path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : -1;
}

std::vector<Lookup> look_up(const std::string& dos_name)
{
    std::vector<Lookup> found;
    for (const char* name : {"A.BMP", "a.bmp", "B.BMP", "c.Bmp", "Z.BMP", "NEW.BMP", "IN.BMP", "ONLY.BMP",
                             "LINK.BMP", "DEAD.BMP", "TWICE.BMP", "SUB", "NONE.BMP"}) {
        const std::string path = "C:\\" + dos_name + "\\" + name;
        const Result<dos::ResolvedPath> resolved = dos::resolve_path(path);
        found.emplace_back(resolved.ok(),
                           resolved.ok() ? static_cast<int>(resolved.value().kind)
                                         : -1 - static_cast<int>(resolved.refusal().kind()),
                           resolved.ok() ? resolved.value().host_path : std::string(),
                           resolved.ok() ? length_of(path.c_str(), resolved.value().host_path) : -1);
    }
    return found;
}

// Names looked up in a folder read before are found as a fresh look at the folder finds them,
// whatever changed in between, when the lookups run in one batch (as the show's slices do).
TEST_F(FolderSnapshotTest, every_change_shows_in_the_next_lookup)
{
    int number = 0;
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.what);
        const std::string name = std::string("L").append(std::to_string(++number));
        const Scene scene = make_scene(name);
        list(scene.spec());
        look_up(name);
        change.make(scene);
        std::vector<Lookup> after;
        {
            const dos::LookupBatch batch;
            after = look_up(name);
        }
        dos::forget_folder_snapshots();
        EXPECT_EQ(after, look_up(name));
    }
}

// The kept folder answers for plain files, in either letter case, and for names it lacks; a
// link is left to the host. A change made during a batch is seen a millisecond later.
TEST_F(FolderSnapshotTest, an_unchanged_folder_answers_lookups_and_a_batch_sees_changes_soon)
{
    const Scene scene = make_scene("PICS");
    if (!watched(scene))
        GTEST_SKIP() << "the temporary folder's file system reports no changes to a watch";
    list(scene.spec());
    const std::string kept = dos::host_path_for("C:\\PICS");  // the folder as the listing named it
    const auto exact = dos::kept_entry(kept, "B.BMP");
    ASSERT_TRUE(exact.has_value());
    ASSERT_NE(*exact, nullptr);
    EXPECT_EQ((*exact)->size, 5);
    const auto other_case = dos::kept_entry(kept, "b.bmp");
    ASSERT_TRUE(other_case.has_value() && *other_case != nullptr);
    EXPECT_EQ((*other_case)->name, "B.BMP");
    const auto none = dos::kept_entry(kept, "NONE.BMP");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(*none, nullptr);
    EXPECT_FALSE(dos::kept_entry(kept, "LINK.BMP").has_value());
    EXPECT_FALSE(dos::kept_entry(kept, "TWICE.BMP").has_value());

    const dos::LookupBatch batch;
    EXPECT_EQ(DosFile::known_size("C:\\PICS\\A.BMP"), 5);
    append(scene.in("A.BMP"), "6789");
    const auto changed = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - changed <= std::chrono::milliseconds(1)) {
    }
    EXPECT_EQ(DosFile::known_size("C:\\PICS\\A.BMP"), std::nullopt);  // the watch spoke: ask the host
    dos::forget_folder_snapshots();
    EXPECT_EQ(DosFile::known_size("C:\\PICS\\A.BMP"), std::nullopt);   // nothing kept
}

}  // namespace

namespace {

// In a batch, names missing as written from a folder nobody listed have it read once, and
// are found (or not) as without the batch.
TEST_F(FolderSnapshotTest, names_missing_as_written_read_their_folder_once_per_batch)
{
    const Scene scene = make_scene("PICS");
    if (!watched(scene))
        GTEST_SKIP() << "the temporary folder's file system reports no changes to a watch";
    const char* names[] = {"C:\\PICS\\a.bmp", "C:\\PICS\\NONE.BMP", "C:\\PICS\\b.Bmp", "C:\\PICS\\none.bmp"};
    std::vector<std::string> alone;
    for (const char* name : names) {
        dos::forget_folder_snapshots();
        alone.push_back(dos::host_path_for(name));
    }
    dos::forget_folder_snapshots();
    const std::size_t reads = dos::folder_reads();
    std::vector<std::string> batched;
    {
        const dos::LookupBatch batch;
        for (const char* name : names)
            batched.push_back(dos::host_path_for(name));
    }
    EXPECT_EQ(batched, alone);
    EXPECT_EQ(alone[0], dos::host_path_for("C:\\") + "/PICS/A.BMP");
    EXPECT_EQ(alone[1], "");
    EXPECT_EQ(dos::folder_reads(), reads + 1);
}

}  // namespace

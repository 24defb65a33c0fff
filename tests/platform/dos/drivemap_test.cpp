/*
 * Checks how DOS drive numbers, 0 for A up to 25 for Z, are worked out from the entries of the
 * fixture's devices folder. Each test first shapes that folder, then asks for the list of mapped
 * drives, the root path of single drives, or both. Two tests take the folder away, which brings in
 * a fallback map of C and Z.
 */
#include "platform/dos/dostree.h"

#include "platform/dos/drivemap.h"
#include "platform/kernel/datafolder.h"

#include <filesystem>
#include <vector>

namespace {

constexpr int A = 0, C = 2, D = 3, E = 4, F = 5, G = 6, Z = 25;

using DriveMapTest = DosTreeFixture;

TEST_F(DriveMapTest, only_folder_entries_map_drives)
{
    const std::string c_root = map_drive("c:", "c");
    make_folder(devices() + "/D:");                         // a folder itself, upper case
    make_link(host("gone"), devices() + "/e:");             // broken link
    write_file(devices() + "/f:", "not a folder");          // regular file
    write_file(host("file"), "x");
    make_link(host("file"), devices() + "/g:");             // link to a file
    make_folder(devices() + "/h");                          // no colon: not a drive name
    make_folder(devices() + "/ab:");                        // two letters

    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{C, D}));
    EXPECT_EQ(dos::drive_root(C), devices() + "/c:");
    EXPECT_EQ(dos::drive_root(D), devices() + "/D:");
    // A and Z have no entry here, E, F and G have one that leads to no folder, and -1, 26 and 1000
    // lie outside 0 to 25. The answer is an empty string in each case.
    for (const int drive : {A, E, F, G, Z, -1, 26, 1000})
        EXPECT_EQ(dos::drive_root(drive), "") << drive;
}

TEST_F(DriveMapTest, lower_case_entry_wins_over_upper_case)
{
    map_drive("C:", "upper");
    map_drive("c:", "lower");
    // The mark is written through the host folder, so finding it under C's root proves which of
    // the two entries was followed.
    write_file(host("lower/mark"), "");
    EXPECT_TRUE(file_exists(dos::drive_root(C) + "/mark"));
}

TEST_F(DriveMapTest, map_is_read_again_at_every_call)
{
    map_drive("c:", "c");
    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{C}));
    map_drive("d:", "d");
    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{C, D}));
    std::filesystem::remove(devices() + "/c:");
    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{D}));
}

TEST_F(DriveMapTest, empty_dosdevices_maps_nothing)
{
    EXPECT_TRUE(dos::mapped_drives().empty());
    EXPECT_EQ(dos::drive_root(C), "");
}

TEST_F(DriveMapTest, without_dosdevices_c_is_bundled_drive_and_z_is_host_root)
{
    // This call removes a folder only while it is empty, so no drive may be mapped before it.
    std::filesystem::remove(devices());
    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{C, Z}));
    EXPECT_EQ(dos::drive_root(C), data_folder() + "/drive_c");
    EXPECT_EQ(dos::drive_root(Z), "/");
    EXPECT_EQ(dos::drive_root(D), "");
}

TEST_F(DriveMapTest, dosdevices_that_is_a_file_counts_as_none)
{
    std::filesystem::remove(devices());
    write_file(devices(), "");
    EXPECT_EQ(dos::mapped_drives(), (std::vector<int>{C, Z}));
}

}  // namespace

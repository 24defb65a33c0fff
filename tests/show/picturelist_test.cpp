// The show's picture list and delay, built from the settings file or a directory scan.
#include "support/showfixture.h"
#include "show/tavrinframe.h"

#include "containers/array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how BuildPictureList fills the frame's file list, count and delay, without opening a
// window. Each row of the table gives settings text and folder contents; the parameterised test
// creates them, builds the list and compares all three results. A non-empty Pic0 selects the
// stored list, otherwise c:\windows is scanned and the delay is 15. Two further tests cover a long
// list and names at the length limit.
struct ListCase {
    const char* name;
    const char* what;
    const char* ini;  // null: no settings file
    std::vector<std::string> pictures;  // files made in c:\windows (a name ending in / is a folder)
    std::vector<std::string> expected;  // the list, in order
    // Kept apart from the size of expected because the two can differ: a stored count of -2 stays
    // -2 beside an empty list.
    short numfiles;
    short delay;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListCase. PrintToStringParamName builds the test names from it, so each name must be unique and
// made of letters, digits and underscores.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// In missing_key_below_the_count, Files=3 with Pic1 absent gives three entries, the middle one
// empty, so later pictures keep their positions. The scan rows expect capitals before small
// letters: a1.Bmp comes after B.bmp.
const ListCase list_cases[] = {
    {"no_settings_file", "no settings file: every bitmap of c:\\windows, not folders, 15 s", nullptr,
     {"A.BMP", "B.bmp", "OLD.BMP/", "NOTES.TXT", "a1.Bmp"},
     {"c:\\windows\\A.BMP", "c:\\windows\\B.bmp", "c:\\windows\\a1.Bmp"}, 3, 15},
    {"no_first_picture", "pictures 1 and 2 without Pic0: the scan, and the stored delay unused",
     "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=3\n[CurrentPictures]\nPic1=c:\\x.bmp\nPic2=c:\\y.bmp\n",
     {"ONLY.BMP"}, {"c:\\windows\\ONLY.BMP"}, 1, 15},
    {"missing_key_below_the_count", "a missing key below the count reads as an empty name",
     "[DelayTime]\nTime=7\n[NumberSelected]\nFiles=3\n[CurrentPictures]\nPic0=c:\\a.bmp\nPic2=c:\\c.bmp\n",
     {"IGNORED.BMP"}, {"c:\\a.bmp", "", "c:\\c.bmp"}, 3, 7},
    {"no_delay_stored", "no delay stored beside a first picture: 10 s",
     "[NumberSelected]\nfiles=1\n[CurrentPictures]\nPic0=c:\\a.bmp\n", {}, {"c:\\a.bmp"}, 1, 10},
    {"no_count_stored", "no count stored: an empty list and no scan",
     "[DelayTime]\nTime=4\n[CurrentPictures]\nPic0=c:\\a.bmp\n", {"IGNORED.BMP"}, {}, 0, 4},
    {"negative_count", "a negative count reads no picture and stays as stored",
     "[DelayTime]\nTime=4\n[NumberSelected]\nfiles=-2\n[CurrentPictures]\nPic0=c:\\a.bmp\n", {},
     {}, -2, 4},
    {"any_letter_case", "sections and keys in any letter case",
     "[delaytime]\nTIME=6\n[NUMBERSELECTED]\nFILES=2\n[currentpictures]\npic0=c:\\a.bmp\nPIC1=c:\\b.bmp\n",
     {}, {"c:\\a.bmp", "c:\\b.bmp"}, 2, 6},
    {"empty_first_picture", "an empty first picture means no settings",
     "[DelayTime]\nTime=3\n[NumberSelected]\nfiles=1\n[CurrentPictures]\nPic0=\n", {"S.BMP"},
     {"c:\\windows\\S.BMP"}, 1, 15},
};

class PictureListTest : public ShowDriveFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(PictureListTest, builds_the_list_as_stored_or_scanned)
{
    const ListCase& c = GetParam();
    if (c.ini)
        write_ini(c.ini);
    // Two bytes of content are enough here, because a picture is listed without being decoded.
    // Names must not be empty, since back() needs a last character.
    for (const std::string& name : c.pictures) {
        if (name.back() == '/')
            make_folder(windows_dir() + "/" + name);
        else
            add_picture(name, "BM");
    }
    TavrinFrame frame("Tavrin");
    frame.BuildPictureList();
    EXPECT_EQ(frame.numfiles, c.numfiles);
    EXPECT_EQ(frame.delay, c.delay);
    std::vector<std::string> names;
    for (int i = 0; i < frame.files->getItemsInContainer(); ++i)
        names.emplace_back((*frame.files)[i]);
    EXPECT_EQ(names, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureListTest, ::testing::ValuesIn(list_cases),
                         ::testing::PrintToStringParamName());

class PictureListLimits : public ShowDriveFixture {};

TEST_F(PictureListLimits, grows_past_its_first_room_keeping_order)
{
    std::string ini = "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=25\n[CurrentPictures]\n";
    for (int i = 0; i < 25; ++i)
        ini += "Pic" + std::to_string(i) + "=c:\\p" + std::to_string(i) + ".bmp\n";
    write_ini(ini);
    TavrinFrame frame("Tavrin");
    frame.BuildPictureList();
    // Stops the test on a wrong count, so the loop below never indexes past the end of the list.
    ASSERT_EQ(frame.files->getItemsInContainer(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_STREQ((*frame.files)[i], ("c:\\p" + std::to_string(i) + ".bmp").c_str());
}

TEST_F(PictureListLimits, long_names_are_kept_whole_or_dropped_never_cut)
{
    const std::string too_long = "c:\\" + std::string(255, 'a') + ".bmp";  // 262: too long
    const std::string whole = "c:\\" + std::string(252, 'b') + ".bmp";  // 259: kept
    write_ini("[DelayTime]\nTime=5\n[NumberSelected]\nFiles=2\n[CurrentPictures]\nPic0=" + whole
              + "\nPic1=" + too_long + "\n");
    TavrinFrame frame("Tavrin");
    frame.BuildPictureList();
    // The name that is too long still takes its place as an empty entry, so the count stays 2 and
    // matches Files=2.
    ASSERT_EQ(frame.files->getItemsInContainer(), 2);
    EXPECT_EQ(std::string((*frame.files)[0]), whole);
    EXPECT_EQ(std::string((*frame.files)[1]), "");  // dropped as unreadable at its turn
}

}  // namespace

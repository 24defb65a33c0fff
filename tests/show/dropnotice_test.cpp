// What the show says when it drops pictures: the real show window reads real files, and its
// standard error names each dropped picture with the reason in words.
#include "platform/gdi/bmp_builder.h"
#include "show/dropnotice.h"
#include "show/showtest.h"
#include "support/bmpfixture.h"

#include "platform/user/message.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class DropNotice : public ShowTest {
protected:
    // Starts the show and returns its own lines on standard error (Qt may add some of its own
    // when it starts).
    std::string start_and_listen()
    {
        ::testing::internal::CaptureStderr();
        open();
        const std::string all = ::testing::internal::GetCapturedStderr();
        std::string own;
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = std::min(all.find('\n', at), all.size() - 1) + 1;
            if (all.compare(at, 7, "tavrin:") == 0)
                own += all.substr(at, end - at);
            at = end;
        }
        return own;
    }
};

std::string eight_bit_with_colours(std::size_t colours)
{
    BmpSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.bit_count = 8;
    spec.colors.assign(colours, 0x102030);
    spec.bits = pack_rows(2, 2, 8, [](int, int) { return 0u; });
    return bmp_file(spec);
}

std::string too_large_for_memory()
{
    BmpSpec spec;
    spec.width = 30000;
    spec.height = 30000;
    spec.bit_count = 8;
    spec.compression = BI_RLE8;
    spec.colors.assign(2, 0);
    spec.bits = std::string(90, '\0');
    return bmp_file(spec);
}

TEST_F(DropNotice, each_dropped_picture_is_named_with_its_reason_in_scan_order)
{
    const std::string whole = solid_bmp(8, 8, 0xFF0000);
    add_picture("A.BMP", "this is not a picture");
    add_picture("B.BMP", "");
    add_picture("C.BMP", eight_bit_with_colours(300));
    add_picture("D.BMP", whole.substr(0, whole.size() / 2));
    add_picture("E.BMP", too_large_for_memory());
    add_picture("F.BMP", whole);
    const std::string said = start_and_listen();
    EXPECT_EQ(said,
              "tavrin: dropped \"c:\\windows\\A.BMP\": not a BMP file\n"
              "tavrin: dropped \"c:\\windows\\B.BMP\": not a BMP file\n"
              "tavrin: dropped \"c:\\windows\\C.BMP\": a colour table larger than the depth allows\n"
              "tavrin: dropped \"c:\\windows\\D.BMP\": cut short\n"
              "tavrin: dropped \"c:\\windows\\E.BMP\": too large for memory\n");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->numfiles, 1);
}

TEST_F(DropNotice, names_that_name_no_file_and_then_no_picture_left_are_said)
{
    make_folder(windows_dir() + "/SUB.BMP");
    write_ini("[DelayTime]\nTime=1\n[NumberSelected]\nFiles=4\n[CurrentPictures]\n"
              "Pic0=c:\\windows\\GONE.BMP\nPic1=c:\\windows\\SUB.BMP\nPic2=q:\\X.BMP\n");
    const std::string said = start_and_listen();
    EXPECT_EQ(said,
              "tavrin: dropped \"c:\\windows\\GONE.BMP\": cannot be opened: no such file\n"
              "tavrin: dropped \"c:\\windows\\SUB.BMP\": cannot be opened: a folder, not a file\n"
              "tavrin: dropped \"q:\\X.BMP\": cannot be opened: drive not mapped\n"
              "tavrin: dropped \"\": no picture name\n"  // the count names a fourth
              "tavrin: no picture left to show: none of them could be read\n");
}

TEST_F(DropNotice, an_empty_folder_says_there_is_nothing_to_show_and_where_to_put_pictures)
{
    const std::string said = start_and_listen();
    EXPECT_EQ(said, "tavrin: no pictures to show: choose some with tavrcfg, or put BMP files in "
                    "c:\\windows\n");
}

TEST(DropReason, open_failures_and_unknown_refusals_in_words)
{
    struct Case {
        const char* refusal;
        int open_error;
        const char* words;
    };
    // A permission the tests' user may not be refused (root reads anything): asked directly.
    const Case cases[] = {
        {"cannot open the file", EACCES, "cannot be opened: permission denied"},
        {"cannot open the file", EISDIR, "cannot be opened: is a directory"},
        {"cannot open the file", ENOENT, "cannot be opened: no such file"},
        {"the file cannot be opened", EACCES, "cannot be opened: permission denied"},
        {"no such file or folder", 0, "cannot be opened: no such file"},
        {"a pipe, not a file", 0, "cannot be opened: a pipe, not a file"},
        {"drive not mapped", 0, "cannot be opened: drive not mapped"},
        {"the file system did not deliver the file in time", 0,
         "cannot be read: the file system did not deliver the file in time"},
        {"bit count not 1, 4, 8, 16, 24 or 32", 0,
         "a BMP file the show cannot read (bit count not 1, 4, 8, 16, 24 or 32)"},
        {nullptr, 0, "cannot be read"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drop_reason(c.refusal, c.open_error), c.words) << (c.refusal ? c.refusal : "null");
}

}  // namespace

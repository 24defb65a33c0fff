// What the show says when it drops pictures: the real show window reads real files, and its
// standard error names each dropped picture with the reason in words.
#include "platform/kernel/errno_words.h"
#include "support/bmp_builder.h"
#include "show/dropnotice.h"
#include "show/showtest.h"
#include "support/bmpfixture.h"
#include "support/stalledmount.h"

#include "platform/user/message.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Runs the show on prepared pictures and settings and compares everything it says on standard
// error with the expected lines. A test first adds pictures or writes the settings, then calls
// start_and_listen, which opens the show under capture and keeps the lines carrying the program's
// prefix. Comparing the whole text checks wording, order and the absence of extra lines at once.
// The last test opens no show: it passes refusals straight to drop_reason.
class DropNotice : public ShowTest {
protected:
    // Starts the show and returns its own lines on standard error (Qt may add some of its own
    // when it starts).
    std::string start_and_listen()
    {
        ::testing::internal::CaptureStderr();
        // Only what is written during open() is captured, so pictures and settings must be in
        // place before this call.
        open();
        const std::string all = ::testing::internal::GetCapturedStderr();
        std::string own;
        for (std::size_t at = 0; at < all.size();) {
            // If the last line has no newline, find gives npos, min picks the last character and
            // end becomes all.size(), which ends the loop. With a newline at 9, end is 10, the
            // start of the next line. The subtraction cannot wrap, since the loop runs only while
            // text is left.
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
    // An 8-bit pixel can select 256 colours, so a caller's 300 entries exceed the depth, while the
    // pixels all use index 0.
    spec.colors.assign(colours, 0x102030);
    spec.bits = pack_rows(2, 2, 8, [](int, int) { return 0u; });
    return bmp_file(spec);
}

std::string too_large_for_memory()
{
    BmpSpec spec;
    // At one byte per pixel this unpacks to 900,000,000 bytes, over three times the 256 MiB named
    // by a refusal further down.
    spec.width = 30000;
    spec.height = 30000;
    spec.bit_count = 8;
    // Run-length coding does not tie the stored size to width times height, so 90 bytes can go
    // with these dimensions without the picture being refused as cut short.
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
    // F.BMP must cause no line, and the empty B.BMP gets the same words as the text in A.BMP.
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
    // Pic0 has to hold a name, even of a missing file, or the show would scan c:\windows instead
    // of using these settings. Files=4 with only Pic0 to Pic2 stored makes Pic3 read as an empty
    // name, which is dropped with a reason of its own.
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

// A file system that stops answering is said to be late, not to hold a short file.
TEST_F(DropNotice, a_picture_that_never_arrives_is_said_to_be_late)
{
    make_folder(windows_dir() + "/SLOW");
    // The folder made above is the mount point, and mount must stay in scope while the show tries
    // to read from it.
    StalledMount mount(windows_dir() + "/SLOW", "SLOW.BMP", 1 << 20);
    if (!mount.ok())
        GTEST_SKIP() << mount.why();
    write_ini("[DelayTime]\nTime=1\n[NumberSelected]\nFiles=1\n[CurrentPictures]\n"
              "Pic0=c:\\windows\\SLOW\\SLOW.BMP\n");
    const std::string said = start_and_listen();
    EXPECT_EQ(said,
              "tavrin: dropped \"c:\\windows\\SLOW\\SLOW.BMP\": cannot be read: the file system did "
              "not deliver the file in time\n"
              "tavrin: no picture left to show: none of them could be read\n");
}

TEST_F(DropNotice, an_empty_folder_says_there_is_nothing_to_show_and_where_to_put_pictures)
{
    const std::string said = start_and_listen();
    // Having found no picture at all is worded differently from having dropped every one, which
    // ends in "no picture left to show".
    EXPECT_EQ(said, "tavrin: no pictures to show: choose some with tavrcfg, or put BMP files in "
                    "c:\\windows\n");
}

// The words follow the kind alone: the reader's own words are said only where they tell the
// user more than the kind does.
TEST(DropReason, each_kind_of_refusal_in_words)
{
    using Kind = Refusal::Kind;
    // Pairs a refusal with the exact words expected for it. Some kinds discard the refusal's own
    // reason, as unreadable does with "file length unknown"; not_a_file and bad_name put it after
    // "cannot be opened: ", and unsupported and bad_argument add it in brackets.
    struct Case {
        Refusal refusal;
        const char* words;
    };
    // Failed opens as the system reports them; a permission the tests' user may not be
    // refused (root reads anything) is asked directly.
    const Case cases[] = {
        {system_refusal(EACCES), "cannot be opened: permission denied"},
        {system_refusal(EISDIR), "cannot be opened: is a directory"},
        {system_refusal(ENOENT), "cannot be opened: no such file"},
        {system_refusal(ENOTDIR), "cannot be opened: no such file"},
        {system_refusal(EMFILE), "cannot be opened: too many open files"},
        {system_refusal(ELOOP), "cannot be opened: too many levels of symbolic links"},
        {plain_refusal(EACCES, "the file cannot be opened"), "cannot be opened: permission denied"},
        {Refusal(Kind::not_found, "no such file or folder"), "cannot be opened: no such file"},
        {Refusal(Kind::no_folder, "starting folder does not exist"),
         "cannot be opened: starting folder does not exist"},
        {Refusal(Kind::not_a_file, "a pipe, not a file"), "cannot be opened: a pipe, not a file"},
        {Refusal(Kind::bad_name, "drive not mapped"), "cannot be opened: drive not mapped"},
        {Refusal(Kind::stalled, "the file system did not deliver the file in time"),
         "cannot be read: the file system did not deliver the file in time"},
        {Refusal(Kind::unreadable, "file length unknown"), "cannot be read"},
        {Refusal(Kind::not_bmp, "no BM signature"), "not a BMP file"},
        {Refusal(Kind::colour_table, "colour table larger than 256 entries"),
         "a colour table larger than the depth allows"},
        {Refusal(Kind::cut_short, "header cut short"), "cut short"},
        {Refusal(Kind::too_large, "device bitmap larger than 256 MiB"), "too large for memory"},
        {Refusal(Kind::no_memory, "no memory for the DIB block"), "too large for memory"},
        {Refusal(Kind::unsupported, "bit count not 1, 4, 8, 16, 24 or 32"),
         "a BMP file the show cannot read (bit count not 1, 4, 8, 16, 24 or 32)"},
        {Refusal(Kind::bad_argument, "prefix longer than the file"),
         "a BMP file the show cannot read (prefix longer than the file)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drop_reason(c.refusal), c.words) << c.refusal.reason();
}

}  // namespace

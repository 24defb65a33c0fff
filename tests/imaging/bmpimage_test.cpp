/*
 * Builds small BMP files in memory, puts them on a test drive C: and checks what BMPImage makes of
 * them. The read tests cover which files are accepted, what kind of fault a refusal carries, what
 * ends up in the global memory block, and what becomes of the old picture when a handle is read
 * into again. The write tests send a picture that was read back out to disk and compare bytes.
 * Each test goes from a BmpSpec through bmp_file and put to BMPImage::read, so a change in those
 * helpers moves the expected sizes and offsets too.
 */
#include "imaging/bmpimage.h"
#include "picture_dir.h"
#include "platform/kernel/globalmem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using BmpRead = PictureDir;

// Entry i of the table is i * 0x010203, so entry 2 is 0x020406, and the pixel at column x of
// stored row r has index (x + 7r) & 0xFF: column 4 of row 2 holds 18. A negative height stays in
// the header to mark a top-down picture, while the packing gets the positive row count.
BmpSpec eight_bit(int width, int height, std::size_t colors = 256)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bit_count = 8;
    for (std::size_t i = 0; i < colors; ++i)
        spec.colors.push_back(static_cast<std::uint32_t>(i * 0x010203));
    spec.bits = pack_rows(width, height < 0 ? -height : height, 8,
                          [](int x, int r) { return std::uint32_t(x + 7 * r) & 0xFF; });
    return spec;
}

// No bit count is set here although the rows are packed at 24 bits, so these tests rely on BmpSpec
// starting out at 24. Neighbouring pixels differ in every colour byte, which makes a shifted or
// cut row show up in a byte comparison.
BmpSpec true_color(int width, int height)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bits = pack_rows(width, height < 0 ? -height : height, 24,
                          [](int x, int r) { return std::uint32_t(x * 0x112233 + r * 0x030201); });
    return spec;
}

// One file and the answer expected from both read() and image_loaded(): 1 for a picture, 0 for a
// refusal.
struct ReadCase {
    const char* name;
    std::string bytes;
    int want;
};

TEST_F(BmpRead, accepts_and_refuses_files)
{
    // Three 24-bit pixels take 9 bytes and are padded to 12, so the two rows hold 24 bytes.
    // Cutting 3 bytes off the end loses only the last row's padding and is accepted. Cutting 7
    // also loses 4 bytes of pixels and is refused.
    const std::string good = bmp_file(true_color(3, 2));
    BmpSpec core = true_color(3, 2);
    core.header_size = 12;
    BmpSpec core_8 = eight_bit(5, 3);
    core_8.header_size = 12;
    BmpSpec core_16 = true_color(3, 2);
    core_16.header_size = 12;
    // The rows stay packed at 24 bits. That does not matter, because the header alone is enough
    // for the refusal.
    core_16.bit_count = 16;
    BmpSpec core_short_table = eight_bit(2, 2, 16);  // a core table is always full
    core_short_table.header_size = 12;
    const std::string core_cut = bmp_file(core).substr(0, bmp_file(core).size() - 7);
    BmpSpec table_past_end = eight_bit(2, 2);
    // Keeps both headers and 100 bytes of the table, which is 25 of its 256 four-byte entries.
    std::string cut_table = bmp_file(table_past_end).substr(0, 14 + 40 + 100);
    std::string bits_in_table = bmp_file(eight_bit(2, 2));
    // Offset 10 of the file is bfOffBits. The value 58 points at the second table entry, where
    // pixel data cannot begin.
    put32(bits_in_table, 10, 14 + 40 + 4);
    std::string bits_past_end = good;
    put32(bits_past_end, 10, static_cast<DWORD>(good.size() + 1));
    BmpSpec rle = eight_bit(4, 2);
    rle.compression = BI_RLE8;
    rle.bits = "\x02\x01";  // a run, then the stream ends: drawn as far as it goes
    const ReadCase cases[] = {
        {"24 bit", good, 1},
        {"8 bit", bmp_file(eight_bit(5, 3)), 1},
        {"top down", bmp_file(true_color(3, -2)), 1},
        {"no BM", "XM" + good.substr(2), 0},
        {"empty file", "", 0},
        {"header only", good.substr(0, 14), 0},
        {"one byte after the header", good.substr(0, 15), 0},
        {"core header, 24 bit", bmp_file(core), 1},
        {"core header, 8 bit", bmp_file(core_8), 1},
        {"core header at 16 bits", bmp_file(core_16), 0},
        {"core header with a short colour table", bmp_file(core_short_table), 0},
        {"core header, bits cut short", core_cut, 0},
        {"colour table past the end", cut_table, 0},
        {"bits start inside the colour table", bits_in_table, 0},
        {"bits start past the end", bits_past_end, 0},
        {"uncompressed bits cut short", good.substr(0, good.size() - 7), 0},
        {"last row's padding missing", good.substr(0, good.size() - 3), 1},
        {"compressed bits ending early", bmp_file(rle), 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        BMPImage image;
        EXPECT_EQ(image.read(put("case.bmp", c.bytes).c_str()), c.want) << image.last_refusal();
        EXPECT_EQ(image.image_loaded(), c.want);
        // A reason must be present exactly when the read failed, so a successful read has to leave
        // none behind.
        EXPECT_EQ(c.want == 0, image.last_refusal() != nullptr);
    }
}

// A folder with a .bmp name can be found on the drive but is not a picture, and q: has no host
// folder behind it. Both must end in a plain 0, like a name that does not exist.
TEST_F(BmpRead, missing_file_and_folder_are_not_loaded)
{
    BMPImage image;
    EXPECT_EQ(image.read("c:\\nothere.bmp"), 0);
    make_folder(host("folder.bmp"));
    EXPECT_EQ(image.read("c:\\folder.bmp"), 0);
    EXPECT_EQ(image.read("q:\\unmapped.bmp"), 0);
}

// The kind of a refusal is what the show words it by: each fault a file can have gives the
// kind of that fault, whatever the words.
TEST_F(BmpRead, refusals_carry_the_kind_of_the_fault)
{
    using Kind = Refusal::Kind;
    // The smallest faults sit on either side of the 14-byte file header. With 14 bytes or fewer
    // the file counts as not a BMP, while 15 bytes, or 34 with half an info header, counts as a
    // BMP that was cut short.
    const std::string good = bmp_file(true_color(3, 2));
    BmpSpec core_16 = true_color(3, 2);
    core_16.header_size = 12;
    core_16.bit_count = 16;
    std::string bits_in_table = bmp_file(eight_bit(2, 2));
    put32(bits_in_table, 10, 14 + 40 + 4);
    std::string bits_past_end = good;
    put32(bits_past_end, 10, static_cast<DWORD>(good.size() + 1));
    // An 8-bit pixel can name 256 colours at most, so a table of 300 is a fault of the table and
    // not of the file's length.
    BmpSpec many_colours = eight_bit(2, 2, 300);
    BmpSpec huge = eight_bit(2, 2, 2);  // rows packed small: only the header claims the size
    // Changed after the 2 x 2 rows were packed, so the file stays tiny. Run-length compression
    // matters here: an uncompressed picture with so few bytes could be refused as cut short
    // instead of too large.
    huge.width = huge.height = 30000;
    huge.compression = BI_RLE8;
    huge.bits = std::string(90, '\0');
    make_folder(host("folder.bmp"));
    const struct {
        const char* name;
        std::string bytes;  // written to case.bmp; empty name: `path` read as it is
        const char* path;
        Kind kind;
    } cases[] = {
        {"no BM", "XM" + good.substr(2), nullptr, Kind::not_bmp},
        {"empty file", "", nullptr, Kind::not_bmp},
        {"header only", good.substr(0, 14), nullptr, Kind::not_bmp},
        {"one byte after the header", good.substr(0, 15), nullptr, Kind::cut_short},
        {"header cut short", good.substr(0, 14 + 20), nullptr, Kind::cut_short},
        {"core header at 16 bits", bmp_file(core_16), nullptr, Kind::unsupported},
        {"bits start inside the colour table", bits_in_table, nullptr, Kind::unsupported},
        {"bits start past the end", bits_past_end, nullptr, Kind::cut_short},
        {"uncompressed bits cut short", good.substr(0, good.size() - 7), nullptr, Kind::cut_short},
        {"300 colours", bmp_file(many_colours), nullptr, Kind::colour_table},
        {"30000 x 30000", bmp_file(huge), nullptr, Kind::too_large},
        {"missing file", "", "c:\\nothere.bmp", Kind::not_found},
        {"missing folder", "", "c:\\nofolder\\x.bmp", Kind::not_found},
        {"a folder", "", "c:\\folder.bmp", Kind::not_a_file},
        {"unmapped drive", "", "q:\\x.bmp", Kind::bad_name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BMPImage image;
        // The string made by put() lives until the end of the full expression, so its c_str() is
        // still valid while read() runs. ASSERT stops at the first file wrongly accepted, because
        // there would be no refusal to look at below.
        ASSERT_EQ(image.read(c.path != nullptr ? c.path : put("case.bmp", c.bytes).c_str()), 0);
        ASSERT_NE(image.refusal(), nullptr);
        EXPECT_EQ(image.refusal()->kind(), c.kind) << image.refusal()->reason();
        EXPECT_EQ(image.refusal()->reason(), image.last_refusal());
    }
}

struct BlockCase {
    const char* name;
    std::string file;
    std::size_t block;  // bytes the DIB block must hold: the start of the file after its header
};

TEST_F(BmpRead, dib_block_holds_what_the_header_asks_for)
{
    // A row of 701 bytes is padded to 704, so the bits take 352,000 bytes and the block, with its
    // 40-byte header and 1,024-byte table, takes 353,064.
    const std::string big = bmp_file(eight_bit(701, 500));  // over 64 KB, and over one transfer step
    BmpSpec rle = eight_bit(4, 2);
    rle.compression = BI_RLE8;
    // A run of four pixels, an end of line, another run of four and the end mark. The length is
    // given because the data holds zero bytes, at which a plain literal would stop.
    rle.bits = std::string("\x04\x01\x00\x00\x04\x02\x00\x01", 8);
    const std::string rle_file = bmp_file(rle);
    // For 4 x 2 pixels this is 16 + 4 + 2 = 22 bytes. The last case offers 8 + 100 bytes of
    // compressed data, so the block must stop at 40 + 1,024 + 22 = 1,086 bytes, while the case
    // without trailing data keeps just its own 8.
    const std::size_t rle_cap = 2 * 4 * 2 + 2 * 2 + 2;  // two bytes a pixel, a line end a row, the end
    const BlockCase cases[] = {
        {"uncompressed, nothing after", big, big.size() - 14},
        {"uncompressed, followed by other data", big + std::string(5000, '\x33'), big.size() - 14},
        {"compressed, nothing after", rle_file, rle_file.size() - 14},
        {"compressed, followed by more than it can use", rle_file + std::string(100, '\0'),
         rle_file.size() - 14 - rle.bits.size() + rle_cap},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        BMPImage image;
        ASSERT_EQ(image.read(put("block.bmp", c.file).c_str()), 1);
        // The size must match exactly, so neither trailing file data nor rounding may make the
        // block larger. The 14-byte file header is not part of it and is kept in bmphdr instead.
        EXPECT_EQ(GlobalSize(GlobalHandle(image.get_dib())), c.block);
        EXPECT_EQ(std::memcmp(image.get_dib(), c.file.data() + 14, c.block), 0);
        EXPECT_EQ(std::memcmp(&image.bmphdr, c.file.data(), 14), 0);
    }
}

// The file is stored in capitals and asked for in small letters. On a host with case-sensitive
// names this works only if the lookup compares names itself.
TEST_F(BmpRead, names_resolve_without_regard_to_case)
{
    put("FOREST.BMP", bmp_file(true_color(2, 2)));
    BMPImage image;
    EXPECT_EQ(image.read("C:\\forest.bmp"), 1);
}

// A packed DIB has its bits directly after the header and table, so the loader must close the gap.
// Here the file has its bits at offset 60, yet the block must equal the 56 bytes of a picture
// without a gap: 40 of header and two rows of 8.
TEST_F(BmpRead, a_gap_before_the_bits_is_left_out_of_the_block)
{
    BmpSpec spec = true_color(2, 2);
    spec.gap = 6;
    std::string file = bmp_file(spec);
    put32(file, 10, 14 + 40 + 6);  // bfOffBits points past the gap
    BMPImage image;
    ASSERT_EQ(image.read(put("gap.bmp", file).c_str()), 1);
    const std::string packed = dib_bytes(true_color(2, 2));
    ASSERT_EQ(GlobalSize(GlobalHandle(image.get_dib())), packed.size());
    EXPECT_EQ(std::memcmp(image.get_dib(), packed.data(), packed.size()), 0);
}

// The old picture is given up even though the new one never arrives. A caller that wants to keep
// it on failure must read into another handle.
TEST_F(BmpRead, failed_second_read_leaves_the_image_empty)
{
    BMPImage image;
    ASSERT_EQ(image.read(put("one.bmp", bmp_file(true_color(4, 4))).c_str()), 1);
    void* first = image.get_dib();
    EXPECT_EQ(image.read("c:\\missing.bmp"), 0);
    EXPECT_EQ(image.width(), 0u);
    EXPECT_EQ(GlobalHandle(first), nullptr);  // the first picture's block is gone
}

// Reading must move this handle to a body of its own instead of refilling the shared one. The
// count of 1 shows that the first handle also let go of the old body.
TEST_F(BmpRead, reading_into_a_shared_body_leaves_the_other_handle_its_picture)
{
    BMPImage image;
    ASSERT_EQ(image.read(put("one.bmp", bmp_file(true_color(4, 4))).c_str()), 1);
    Image other(image);
    ASSERT_EQ(image.read(put("two.bmp", bmp_file(true_color(6, 2))).c_str()), 1);
    EXPECT_EQ(other.width(), 4u);
    EXPECT_EQ(image.width(), 6u);
    EXPECT_EQ(other.body()->count, 1);
}

// The header claims 900,000,000 pixels, which passes 256 MiB (268,435,456 bytes) even at one byte
// each, while the file carries 90 bytes of bits. The exact wording is compared, so changing that
// message means changing this test.
TEST_F(BmpRead, huge_claim_in_a_tiny_file_is_refused_before_any_allocation)
{
    BmpSpec spec = eight_bit(30000, 30000);
    spec.compression = BI_RLE8;
    spec.colors.resize(2);
    spec.bits = std::string(90, '\0');
    BMPImage image;
    EXPECT_EQ(image.read(put("huge.bmp", bmp_file(spec)).c_str()), 0);
    EXPECT_STREQ(image.last_refusal(), "device bitmap larger than 256 MiB");
}

using BmpWrite = PictureDir;

// Comparing whole files covers headers, masks, colour table, row padding and the sign of the
// height at once. The set has one picture each of compressed, bit-field, short-table and top-down
// form, since each puts different bytes around or into the bits.
TEST_F(BmpWrite, round_trip_gives_the_same_bytes)
{
    BmpSpec rle = eight_bit(4, 2);
    rle.compression = BI_RLE8;
    // The indexes in a row are 0, 0, 1, 1, so each row encodes as two runs.
    rle.bits = rle_encode(4, 2, false, [](int x, int) { return unsigned(x / 2); });
    BmpSpec fields = true_color(3, 2);
    fields.bit_count = 32;
    fields.header_size = 124;
    fields.compression = BI_BITFIELDS;
    fields.masks[0] = 0xFF0000, fields.masks[1] = 0xFF00, fields.masks[2] = 0xFF;
    fields.bits = pack_rows(3, 2, 32, [](int x, int) { return std::uint32_t(x * 0x10101); });
    BmpSpec sixteen = eight_bit(5, 3, 16);
    const std::string files[] = {bmp_file(true_color(3, 2)), bmp_file(eight_bit(5, 3)),
                                 bmp_file(rle), bmp_file(fields), bmp_file(sixteen),
                                 bmp_file(true_color(7, -3))};
    for (const std::string& file : files) {
        BMPImage image;
        ASSERT_EQ(image.read(put("in.bmp", file).c_str()), 1);
        ASSERT_EQ(image.write("c:\\out.bmp"), 1);
        EXPECT_EQ(read_file(host("out.bmp")), file);
    }
}

// The offset is 14 + 40 plus four bytes per table entry: 256 entries give 1078, none give 54 and
// 16 give 118. It is checked both in the image's own header and in the written file.
TEST_F(BmpWrite, offsets_follow_the_colour_table)
{
    struct Case {
        BmpSpec spec;
        DWORD off_bits;
    } cases[] = {{eight_bit(2, 2), 1078}, {true_color(2, 2), 54}, {eight_bit(2, 2, 16), 118}};
    for (const Case& c : cases) {
        BMPImage image;
        ASSERT_EQ(image.read(put("in.bmp", bmp_file(c.spec)).c_str()), 1);
        ASSERT_EQ(image.write("c:\\out.bmp"), 1);
        const DWORD written = image.bmphdr.bfOffBits;  // a packed field: copy, never bind
        EXPECT_EQ(written, c.off_bits);
        const std::string out = read_file(host("out.bmp"));
        DWORD off = 0;
        std::memcpy(&off, out.data() + 10, 4);
        EXPECT_EQ(off, c.off_bits);
    }
}

// The refusal has to come before the file is opened for writing, or an empty out.bmp would be left
// behind.
TEST_F(BmpWrite, without_a_dib_nothing_is_created)
{
    BMPImage image;
    EXPECT_EQ(image.write("c:\\out.bmp"), 0);
    EXPECT_FALSE(file_exists(host("out.bmp")));
}

// The new file has 70 bytes and the old one 5000, so opening without truncation would leave 4930
// old bytes at the end.
TEST_F(BmpWrite, over_a_longer_file_leaves_no_tail)
{
    const std::string file = bmp_file(true_color(2, 2));
    put("out.bmp", std::string(5000, 'x'));
    BMPImage image;
    ASSERT_EQ(image.read(put("in.bmp", file).c_str()), 1);
    ASSERT_EQ(image.write("c:\\out.bmp"), 1);
    EXPECT_EQ(read_file(host("out.bmp")), file);
}

// Opening /dev/full works and writing to it fails, so write() must check the result of its output
// and not just the open. The second path fails earlier, because its folders do not exist.
TEST_F(BmpWrite, failure_to_write_is_reported)
{
    BMPImage image;
    ASSERT_EQ(image.read(put("in.bmp", bmp_file(true_color(64, 64))).c_str()), 1);
    EXPECT_EQ(image.write("z:\\dev\\full"), 0);  // a full disk
    EXPECT_EQ(image.write("c:\\no\\such\\folder\\out.bmp"), 0);
}

} // namespace

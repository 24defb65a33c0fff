// Icon and cursor images decoded by our own reader draw as Qt's ICO reader draws them: the
// programs' own art and a table of depths, sizes, masks and alpha. Broken images are refused.
#include "platform/gdi/iconfile.h"
#include "platform/qt/probe/bmp_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first, as ICO files store numbers, whatever the byte order of the host. The
// caller must make sure that `at` and the byte after it lie inside the buffer.
void put16(Bytes& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Describes one image from which both the file and the expected pixels are computed. Both
// functions must be set, and must return the same result for the same pixel, because they are
// called again when results are checked.
struct IconSpec {
    int width, height, bits;
    unsigned colours_used = 0;  // 0: a full table at 8 bits or less
    // Stored value of pixel (x, y) from the top: an index, or 16/24/32 bits of colour.
    std::function<std::uint32_t(int, int)> value;
    std::function<bool(int, int)> masked;  // AND mask bit: transparent
};

// A one-image ICO file of `spec`.
Bytes ico_file(const IconSpec& s)
{
    const std::size_t table = s.bits <= 8 ? (s.colours_used ? s.colours_used : 1u << s.bits) : 0;
    // Rows are padded to whole 4-byte units: 15 pixels of 24 bits take 45 bytes and are stored in
    // 48. The mask rows follow the same rule at one bit a pixel.
    const std::size_t xor_row = (std::size_t(s.width) * s.bits + 31) / 32 * 4;
    const std::size_t and_row = (std::size_t(s.width) + 31) / 32 * 4;
    const std::size_t image = 40 + 4 * table + (xor_row + and_row) * s.height;
    // The 22 bytes are the 6-byte directory and its single 16-byte entry. Starting from zeros
    // matters: padding and unset header fields stay 0, and the packing below only ORs bits in.
    Bytes b(22 + image, 0);
    put16(b, 2, 1);
    put16(b, 4, 1);
    // The entry has one byte for each side, so this builder suits sides below 256.
    b[6] = static_cast<unsigned char>(s.width);
    b[7] = static_cast<unsigned char>(s.height);
    put16(b, 10, 1);
    put16(b, 12, s.bits);
    put32(b, 14, static_cast<std::uint32_t>(image));
    put32(b, 18, 22);
    put32(b, 22, 40);
    put32(b, 26, s.width);
    // The header's height counts the colour rows and the mask rows stacked on each other, so an
    // 8-pixel icon stores 16.
    put32(b, 30, 2 * s.height);
    put16(b, 34, 1);
    put16(b, 36, s.bits);
    put32(b, 22 + 32, s.colours_used);
    // The remainder stays below 0xFFFFFF, which leaves the fourth byte of each entry 0.
    for (std::size_t i = 0; i < table; ++i)  // blue, green, red
        put32(b, 22 + 40 + 4 * i, static_cast<std::uint32_t>(i * 0x0F1D2B % 0xFFFFFF));
    const std::size_t xor_at = 22 + 40 + 4 * table, and_at = xor_at + xor_row * s.height;
    for (int y = 0; y < s.height; ++y) {
        // Rows are stored bottom up: y = 0 goes into the last row of the colour part and of the
        // mask.
        unsigned char* row = &b[xor_at + xor_row * (s.height - 1 - y)];
        unsigned char* mask = &b[and_at + and_row * (s.height - 1 - y)];
        for (int x = 0; x < s.width; ++x) {
            const std::uint32_t v = s.value(x, y);
            // The leftmost pixel takes the highest bits. At 4 bits, x = 0 is shifted by 4 and x =
            // 1 by 0 within the same byte. A value wider than `bits` would spill into its
            // neighbour, so `value` must stay in range.
            if (s.bits < 8)
                row[x * s.bits / 8] |= static_cast<unsigned char>(v << (8 - s.bits - x * s.bits % 8));
            else
                for (int k = 0; k < s.bits / 8; ++k)
                    row[x * s.bits / 8 + k] = static_cast<unsigned char>(v >> (8 * k));
            // Pixel 10, for example, is bit 0x20 of byte 1.
            if (s.masked(x, y))
                mask[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    return b;
}

// A file that cannot be opened gives an empty vector, not an error, so the caller has to check for
// that.
Bytes read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Ours against Qt's: the same size, the same alpha, the same colour where it is opaque.
void expect_drawn_like_qt(const Bytes& file)
{
    const Result<IconFileImage> read = read_icon_file(file.data(), file.size());
    ASSERT_TRUE(read.ok());
    const Result<IconPixels> ours = decode_icon_pixels(read.value());
    ASSERT_TRUE(ours.ok()) << ours.refusal().reason();
    // Qt gets the bytes the reader produced in `as_ico`, not the original file, and is told the
    // format by name. Cursor files take this same path.
    const std::optional<QtPixels> qt = decode_with_qt(read.value().as_ico.data(), read.value().as_ico.size(), "ICO");
    ASSERT_TRUE(qt.has_value());
    const IconPixels& p = ours.value();
    ASSERT_EQ(p.width, qt->width);
    ASSERT_EQ(p.height, qt->height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t mine = p.argb[std::size_t(y) * p.width + x];
            const std::uint32_t theirs = qt->at(x, y);
            // Alpha must agree everywhere, while colour is compared at full opacity only.
            ASSERT_EQ(mine >> 24, theirs >> 24) << x << "," << y;
            if (theirs >> 24 == 0xFF) {
                ASSERT_EQ(mine & 0xFFFFFF, theirs & 0xFFFFFF) << x << "," << y;
            }
        }
}

// Ours against the stored image: transparent where masked, else the stored colour.
void expect_drawn_as_stored(const Bytes& file, const IconSpec& spec,
                            const std::function<std::uint32_t(std::uint32_t)>& rgb_of)
{
    const Result<IconFileImage> read = read_icon_file(file.data(), file.size());
    ASSERT_TRUE(read.ok());
    const Result<IconPixels> ours = decode_icon_pixels(read.value());
    ASSERT_TRUE(ours.ok()) << ours.refusal().reason();
    const IconPixels& p = ours.value();
    ASSERT_EQ(p.width, spec.width);
    ASSERT_EQ(p.height, spec.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // A masked pixel must be 0 in all four channels, not merely have zero alpha; any other
            // must be fully opaque.
            const std::uint32_t want = spec.masked(x, y) ? 0 : 0xFF000000 | rgb_of(spec.value(x, y));
            ASSERT_EQ(p.argb[std::size_t(y) * p.width + x], want) << x << "," << y;
        }
}

struct DepthCase {
    const char* name;
    IconSpec spec;
};

class IconPixelsTest : public ::testing::Test {};

TEST_F(IconPixelsTest, the_programs_art_draws_as_qt_draws_it)
{
    // The art is looked up in the build folder, so the test fails with a message, and does not
    // skip, when the variable is unset.
    const char* build = std::getenv("TAVRIN_BUILD_DIR");
    ASSERT_NE(build, nullptr) << "run under CTest, which names the build folder";
    const std::string art = std::string(build) + "/resources/art/";
    for (const char* name : {"tavrin.ico", "setico.ico", "blankcur.cur"}) {
        SCOPED_TRACE(name);
        const Bytes file = read_bytes(art + name);
        ASSERT_FALSE(file.empty());
        expect_drawn_like_qt(file);
    }
}

// Masks blocks 3 wide and 2 high, one in four along a row. In rows 6 and 7 a block covers x = 15
// to 17 and so crosses a byte border of the mask.
const auto checker = [](int x, int y) { return (x / 3 + y / 2) % 4 == 0; };
const auto no_mask = [](int, int) { return false; };
// The unsigned products wrap, giving the same scattered values on each run. Callers mask the
// result to the depth they store.
std::uint32_t noise(int x, int y) { return std::uint32_t(x * 2654435761u ^ y * 40503u) >> 3; }

// Where Qt's reader follows the same rules: masks up to 8 bits, alpha at 32 bits.
TEST_F(IconPixelsTest, palette_depths_and_alpha_draw_as_qt_draws_them)
{
    // Each case aims at one rule. At 17 pixels of 1 bit, 3 bytes are padded to 4; the short table
    // has 40 colours, so values are taken modulo 40 to stay inside it; with alpha, x * 11 rises
    // from 0 to 253 over the 24 columns.
    const DepthCase cases[] = {
        {"1 bit, 17 wide (rows padded), a mask", {17, 9, 1, 0, [](int x, int y) { return std::uint32_t(x + y) & 1; }, checker}},
        {"4 bits, 32 x 32, a mask", {32, 32, 4, 0, [](int x, int y) { return std::uint32_t(x ^ y) & 15; }, checker}},
        {"8 bits, a short table", {20, 13, 8, 40, [](int x, int y) { return std::uint32_t(x * 3 + y) % 40; }, checker}},
        {"32 bits with alpha: the mask is not used",
         {24, 24, 32, 0, [](int x, int y) { return (noise(x, y) & 0xFFFFFF) | std::uint32_t((x * 11) & 0xFF) << 24; }, checker}},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        expect_drawn_like_qt(ico_file(c.spec));
    }
}

// Where Qt's reader does not (it ignores the mask at 24 bits and at 32 bits without alpha,
// and refuses 16 bits): the mask makes pixels transparent at every depth without alpha.
TEST_F(IconPixelsTest, true_colour_depths_without_alpha_use_the_mask)
{
    const auto same = [](std::uint32_t v) { return v & 0xFFFFFF; };
    // The low three bits stay 0: a full channel of 31 becomes 248, not 255, so white 0x7FFF is
    // expected as 0xF8F8F8.
    const auto five = [](std::uint32_t c) { return c << 3; };  // as every DIB's 5-bit channels
    const auto from_555 = [=](std::uint32_t v) {
        return five((v >> 10) & 31) << 16 | five((v >> 5) & 31) << 8 | five(v & 31);
    };
    // Pairs a case with the conversion from its stored value to 24-bit colour, since only the
    // 16-bit form differs from the stored number.
    const struct {
        DepthCase c;
        std::function<std::uint32_t(std::uint32_t)> rgb_of;
    } cases[] = {
        {{"16 bits (5-5-5), a mask", {16, 16, 16, 0, [](int x, int y) { return noise(x, y) & 0x7FFF; }, checker}}, from_555},
        {{"24 bits, 15 wide (rows padded), a mask", {15, 7, 24, 0, [](int x, int y) { return noise(x, y) & 0xFFFFFF; }, checker}}, same},
        {{"24 bits, no mask", {16, 5, 24, 0, [](int x, int y) { return noise(x, y) & 0xFFFFFF; }, no_mask}}, same},
        {{"32 bits, all alpha 0: the mask is used", {24, 24, 32, 0, [](int x, int y) { return noise(x, y) & 0xFFFFFF; }, checker}}, same},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.c.name);
        expect_drawn_as_stored(ico_file(t.c.spec), t.c.spec, t.rgb_of);
    }
}

TEST_F(IconPixelsTest, broken_images_are_refused)
{
    // An image of 168 bytes: 40 of header, 64 of colour table, and 8 rows each of colour and mask
    // at 4 bytes a row.
    const IconSpec good{8, 8, 4, 0, [](int, int) { return 1u; }, [](int, int) { return false; }};
    struct Broken {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    // Each case breaks one thing inside the image. Offsets count from its start at 22, so 26 is
    // the width, 30 the stacked height, 36 the depth and 38 the compression. The first case drops
    // the last mask row and also corrects the size in the directory, so that the entry still
    // matches the file.
    const Broken cases[] = {
        {"cut inside the AND mask", [](Bytes& b) { b.erase(b.end() - 4, b.end()); put32(b, 14, static_cast<std::uint32_t>(b.size() - 22)); }},
        {"header size 12", [](Bytes& b) { put32(b, 22, 12); }},
        {"header larger than the image", [](Bytes& b) { put32(b, 22, 5000); }},
        {"odd stacked height", [](Bytes& b) { put32(b, 30, 15); }},
        {"zero width", [](Bytes& b) { put32(b, 26, 0); }},
        {"2 bits a pixel", [](Bytes& b) { put16(b, 36, 2); }},
        {"compressed", [](Bytes& b) { put32(b, 22 + 16, 2); }},
        {"larger than 1024 a side", [](Bytes& b) { put32(b, 26, 4096); }},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = ico_file(good);
        c.damage(file);
        const Result<IconFileImage> read = read_icon_file(file.data(), file.size());
        // Reading must succeed, because the directory is still consistent; it is the decoder that
        // has to refuse the image.
        ASSERT_TRUE(read.ok());
        EXPECT_FALSE(decode_icon_pixels(read.value()).ok());
    }
}

TEST_F(IconPixelsTest, a_png_image_is_told_apart)
{
    Bytes file = ico_file({4, 4, 24, 0, [](int, int) { return 0u; }, [](int, int) { return false; }});
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const Result<IconFileImage> dib = read_icon_file(file.data(), file.size());
    ASSERT_TRUE(dib.ok());
    EXPECT_FALSE(icon_image_is_png(dib.value()));
    // Only the first 8 bytes of the image change, over the start of its DIB header, while the
    // directory stays the same. The two results therefore differ by the signature alone.
    std::memcpy(&file[22], png, 8);
    const Result<IconFileImage> read = read_icon_file(file.data(), file.size());
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(icon_image_is_png(read.value()));
}

}  // namespace

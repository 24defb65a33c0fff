/*
 * Draws pictures onto off-screen surfaces and reads single pixels back to check Image::show and
 * what it builds on the way. The first show turns the DIB into a device bitmap, with a palette if
 * there is a colour table, and later shows and sub-images draw from that bitmap. Pictures get a
 * colour that depends on their position, so a wrong row, column or offset gives a wrong pixel, and
 * background pixels show where nothing was drawn. Order matters for sub-images: the source must
 * have been shown before they are cut from it.
 */
#include "imaging/bmpimage.h"
#include "picture_dir.h"
#include "platform/gdi/gdi.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

namespace {

// The low byte of picture_pixel is 0x40 at any position, so no picture pixel can be mistaken for
// this colour.
constexpr std::uint32_t background = 0x0A0B0C;

// A 640 x 480 screen-like surface and its DC.
struct Screen : SurfaceDc {
    Screen() : SurfaceDc(640, 480, 640, background) {}
};

// Pixel (x, y) of the test picture, counted from its top: distinct, so orientation shows.
std::uint32_t picture_pixel(int x, int y) { return 0x010000u * (x + 1) + 0x000100u * (y + 1) + 0x40; }

// Supplies the position-coloured picture on top of the drive set up by PictureDir. A second call
// overwrites pic.bmp, so a test reads one picture before it makes the next.
class ImageShow : public PictureDir {
protected:
    // A 24-bit picture of width x rows whose pixels are picture_pixel, stored either way up.
    std::string picture(int width, int rows, bool top_down)
    {
        BmpSpec spec;
        spec.width = width;
        spec.height = top_down ? -rows : rows;
        // Row r counts in file order, and a bottom-up file starts with the lowest row. With 4
        // rows, r = 0 then holds picture row 3, so both forms describe the same picture.
        spec.bits = pack_rows(width, rows, 24, [=](int x, int r) {  // stored blue, green, red
            return picture_pixel(x, top_down ? r : rows - 1 - r);
        });
        return put("pic.bmp", bmp_file(spec));
    }
};

TEST_F(ImageShow, draws_upright_either_way_up)
{
    for (bool top_down : {false, true}) {
        SCOPED_TRACE(top_down ? "top down" : "bottom up");
        BMPImage image;
        ASSERT_EQ(image.read(picture(5, 4, top_down).c_str()), 1);
        Screen screen;
        // The first pair of numbers is the start in the picture, the second the place on the DC.
        // An extent of 0 x 0 stands for the whole picture.
        image.show(screen.dc, 0, 0, 100, 50, 0, 0, SRCCOPY);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(screen.at(100 + x, 50 + y), picture_pixel(x, y)) << x << "," << y;
        // These lie just right of, below and left of the 5 x 4 area, so they catch drawing that is
        // one pixel too wide, too tall or too far left.
        EXPECT_EQ(screen.at(105, 50), background);
        EXPECT_EQ(screen.at(100, 54), background);
        EXPECT_EQ(screen.at(99, 50), background);
    }
}

TEST_F(ImageShow, empty_image_draws_and_makes_nothing)
{
    Image image;
    Screen screen;
    image.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    EXPECT_EQ(image.get_ddb(), nullptr);
    EXPECT_EQ(screen.at(0, 0), background);
}

// The header names 16 colours for an 8-bit picture. A reader that assumed 256 would look for the
// bits 960 bytes too late, and the colours checked below would be wrong.
TEST_F(ImageShow, first_show_makes_palette_and_bitmap_and_later_ones_reuse_them)
{
    BmpSpec spec;
    spec.width = 3;
    spec.height = 1;
    spec.bit_count = 8;
    spec.colors = {0x112233, 0x445566, 0x778899};
    spec.clr_used = 16;
    spec.colors.resize(16, 0);
    // Three indexes and one byte of padding to fill the row to 4. The length is needed because the
    // row starts with a zero byte.
    spec.bits = std::string("\x00\x01\x02\x00", 4);
    BMPImage image;
    ASSERT_EQ(image.read(put("p.bmp", bmp_file(spec)).c_str()), 1);
    Screen first, second;
    image.show(first.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    const HBITMAP ddb = image.get_ddb();
    ASSERT_NE(ddb, nullptr);
    ASSERT_NE(image.body()->hpal, nullptr);
    WORD entries = 0;
    // For a palette GetObject stores the number of entries as a WORD, not a structure.
    GetObject(image.body()->hpal, sizeof entries, &entries);
    EXPECT_EQ(entries, 16);  // biClrUsed, and the bits right after those 16 entries
    EXPECT_EQ(first.at(1, 0), 0x445566u);
    EXPECT_EQ(first.at(2, 0), 0x778899u);
    image.show(second.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    // The same handle after drawing on a different DC shows that the conversion was not repeated.
    EXPECT_EQ(image.get_ddb(), ddb);
    EXPECT_EQ(second.at(2, 0), 0x778899u);
    // show() never leaves the image's palette in the DC it draws on.
    HPALETTE in_dc = SelectPalette(first.dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_EQ(in_dc, GetStockObject(DEFAULT_PALETTE));
}

// Without a colour table there is nothing to build a palette from, yet the device bitmap must
// still be made.
TEST_F(ImageShow, true_colour_picture_gets_no_palette)
{
    BMPImage image;
    ASSERT_EQ(image.read(picture(2, 2, false).c_str()), 1);
    Screen screen;
    image.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    EXPECT_EQ(image.body()->hpal, nullptr);
    EXPECT_NE(image.get_ddb(), nullptr);
}

// The extent of 0 asks for 20 columns, but only 10 remain from column 10 on. Those fill screen
// columns 0 to 9 and column 10 must stay untouched.
TEST_F(ImageShow, rectangle_past_the_picture_draws_only_the_picture)
{
    BMPImage image;
    ASSERT_EQ(image.read(picture(20, 3, false).c_str()), 1);
    Screen screen;
    image.show(screen.dc, 10, 0, 0, 0, 0, 0, SRCCOPY);  // width() columns from column 10
    EXPECT_EQ(screen.at(0, 0), picture_pixel(10, 0));
    EXPECT_EQ(screen.at(9, 2), picture_pixel(19, 2));
    EXPECT_EQ(screen.at(10, 0), background);
}

// The origin moves the picture to (300, 200), while the clip is given in device pixels. Columns
// 302 and 303 are open, so they show picture columns 2 and 3. The right edge of a RECT is
// exclusive, which keeps 304 clear.
TEST_F(ImageShow, drawing_honours_the_dc_origin_and_clip)
{
    BMPImage image;
    ASSERT_EQ(image.read(picture(8, 8, false).c_str()), 1);
    Screen screen;
    SetViewportOrgEx(screen.dc, 300, 200, nullptr);
    const RECT update{302, 200, 304, 640};
    set_clip_rect(screen.dc, &update);
    image.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(301, 200), background);
    EXPECT_EQ(screen.at(302, 200), picture_pixel(2, 0));
    EXPECT_EQ(screen.at(303, 207), picture_pixel(3, 7));
    EXPECT_EQ(screen.at(304, 200), background);
}

struct SubCase {
    const char* name;
    short x, y;
    unsigned short w, h;
    unsigned short want_w, want_h;
    int from_x, from_y;  // where the copy starts in the source
};

// A negative start becomes 0, an extent of 0 means the rest of the source, and a longer one is
// cut: from column 30 a width of 100 becomes 70. In the last case 50 + 65500 is 65550, which would
// wrap to 14 in 16 bits and look as if it fitted, so the sum needs a wider type.
TEST_F(ImageShow, sub_image_is_clamped_to_its_source)
{
    BMPImage source;
    ASSERT_EQ(source.read(picture(100, 10, false).c_str()), 1);
    Screen screen;
    // Makes the source's device bitmap. Without this call the sub-images would come out black, as
    // the test of an undrawn source shows.
    source.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    const SubCase cases[] = {
        {"negative start, whole width", -5, 0, 0, 0, 100, 10, 0, 0},
        {"past the right edge", 30, 2, 100, 3, 70, 3, 30, 2},
        {"inside", 4, 5, 6, 2, 6, 2, 4, 5},
        {"start past the edge", 120, 0, 5, 5, 0, 5, 0, 0},
        {"extent overflowing 16 bits", 50, 0, 65500, 0, 50, 10, 50, 0},
    };
    for (const SubCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image sub(screen.dc, &source, c.x, c.y, c.w, c.h);
        EXPECT_EQ(sub.width(), c.want_w);
        EXPECT_EQ(sub.height(), c.want_h);
        EXPECT_EQ(sub.numcolors(), 0u);
        EXPECT_EQ(sub.get_dib(), nullptr);
        BMPImage as_bmp;
        // Shares the sub-image's body with a BMPImage to reach its write(), which must refuse
        // because the body has a device bitmap but no DIB.
        as_bmp.image_data(&sub);
        EXPECT_EQ(as_bmp.write("c:\\sub.bmp"), 0);
        // A start past the edge leaves no columns, so no bitmap may exist and there is nothing to
        // draw.
        if (c.want_w == 0 || c.want_h == 0) {
            EXPECT_EQ(sub.get_ddb(), nullptr);
            continue;
        }
        Screen out;
        sub.show(out.dc, 0, 0, 1, 1, 0, 0, SRCCOPY);
        EXPECT_EQ(out.at(1, 1), picture_pixel(c.from_x, c.from_y));
        // Drawn at (1, 1), the last pixel lands at (want_w, want_h). For the 6 x 2 part from (4,
        // 5) that is screen pixel (6, 2), holding picture pixel (9, 6).
        EXPECT_EQ(out.at(c.want_w, c.want_h), picture_pixel(c.from_x + c.want_w - 1, c.from_y + c.want_h - 1));
        EXPECT_EQ(out.at(c.want_w + 1, 1), background);
    }
    Image none(screen.dc, nullptr, 0, 0, 5, 5);
    EXPECT_EQ(none.width(), 0u);
}

// The part gets a bitmap of its own that stays black. Pixel 0 differs from the background, so the
// check also proves that the black was drawn.
TEST_F(ImageShow, sub_image_of_an_undrawn_source_is_black)
{
    BMPImage source;
    ASSERT_EQ(source.read(picture(4, 4, false).c_str()), 1);
    Screen screen;
    Image sub(screen.dc, &source, 0, 0, 0, 0);
    ASSERT_NE(sub.get_ddb(), nullptr);
    sub.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(3, 3), 0u);
    EXPECT_EQ(source.get_ddb(), nullptr);  // the source is not converted for it
}

// Unlike show(), which keeps what exists, make_palette and DIBtoDDB rebuild on each call and must
// delete the object they replace, or every call would leak one.
TEST_F(ImageShow, direct_calls_replace_palette_and_bitmap)
{
    BmpSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.bit_count = 1;
    spec.colors = {0x000000, 0xFFFFFF};
    // The highest bit is the leftmost pixel, so 0x40 gives index 0 and then index 1: black, then
    // white. The other three bytes pad the row to 4.
    spec.bits = std::string("\x40\0\0\0", 4);
    BMPImage image;
    ASSERT_EQ(image.read(put("mono.bmp", bmp_file(spec)).c_str()), 1);
    Screen screen;
    image.make_palette();
    const HPALETTE first_palette = image.body()->hpal;
    image.make_palette();
    EXPECT_NE(image.body()->hpal, first_palette);
    EXPECT_EQ(GetObject(first_palette, 0, nullptr), 0);  // the old one was deleted
    image.DIBtoDDB(screen.dc);
    const HBITMAP first_ddb = image.get_ddb();
    image.DIBtoDDB(screen.dc);
    EXPECT_NE(image.get_ddb(), first_ddb);
    BitmapView view{};
    EXPECT_FALSE(view_bitmap(first_ddb, &view));
    image.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(0, 0), 0u);
    EXPECT_EQ(screen.at(1, 0), 0xFFFFFFu);
}

} // namespace

namespace {

// A picture larger than the screen is converted as far as it is drawn; what was not drawn
// is still right wherever it is read later.
// picture_pixel as a 24-bit file holds it.
std::uint32_t stored_pixel(int x, int y) { return picture_pixel(x, y) & 0xFFFFFF; }

// At 900 x 700 the picture passes the 640 x 480 screen, so one show covers only a part. Each later
// reader, be it a sub-image, another show or a DC holding the bitmap, must find the rest converted
// by the time it looks.
TEST_F(ImageShow, parts_never_drawn_are_right_for_every_later_reader)
{
    BMPImage source;
    ASSERT_EQ(source.read(picture(900, 700, false).c_str()), 1);
    Screen screen;
    source.show(screen.dc, 0, 0, -100, -50, 0, 0, SRCCOPY);  // shows (100, 50)-(740, 530)
    ASSERT_EQ(screen.at(0, 0), stored_pixel(100, 50));

    Image sub(screen.dc, &source, 820, 600, 50, 60);  // wholly outside what was shown
    Screen out;
    sub.show(out.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
    // Column 820 gives 0x3375940, which no longer fits 24 bits. The file keeps 0x375940, and that
    // is why stored_pixel masks the value.
    EXPECT_EQ(out.at(0, 0), stored_pixel(820, 600));
    EXPECT_EQ(out.at(49, 59), stored_pixel(869, 659));

    source.show(out.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);  // a later show elsewhere
    EXPECT_EQ(out.at(5, 5), stored_pixel(5, 5));

    // The device bitmap selected into a DC when the image goes keeps every pixel.
    HBITMAP ddb = nullptr;
    HDC holder = CreateCompatibleDC(screen.dc);
    {
        BMPImage other;
        ASSERT_EQ(other.read(picture(900, 700, false).c_str()), 1);
        other.show(screen.dc, 0, 0, 0, 0, 0, 0, SRCCOPY);
        ddb = other.get_ddb();
        // GDI does not delete a bitmap while it is selected into a DC, so this one outlives the
        // image. Its missing pixels must be filled in before the DIB they come from is freed.
        SelectObject(holder, ddb);
    }
    BitmapView view{};
    ASSERT_TRUE(view_bitmap(ddb, &view));
    // The last pixel of the bitmap, far outside the 640 x 480 part that was shown.
    EXPECT_EQ(view.pixels[699 * 900 + 899], stored_pixel(899, 699));
    // The DC goes first, because the bitmap cannot be deleted while it is still selected there.
    DeleteDC(holder);
    DeleteObject(ddb);
}

} // namespace

/*
 * Checks the handle-and-body model behind Image: several handles can share one counted ImageData,
 * which owns the DIB, the device bitmap and the palette. Copying, assigning and image_data() add a
 * handle to a body, while detach() and destruction take one away, and the last to leave frees all
 * three objects. Other tests check the values worked out from a DIB header, such as colour count,
 * true height and bytes per line.
 */
#include "imaging/bmpimage.h"
#include "picture_dir.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/globalmem.h"

#include <gtest/gtest.h>

namespace {

class ImageModel : public PictureDir {
protected:
    // Pixels alternate between index 0 and 1, so even a two-colour table covers them. Each call
    // writes a new file name, so earlier pictures of the same test stay on disk. The default
    // clr_used of -1 leaves that field to the file builder.
    std::string picture(int width, int height, int bits, std::vector<std::uint32_t> colors, long clr_used = -1)
    {
        BmpSpec spec;
        spec.width = width;
        spec.height = height;
        spec.bit_count = bits;
        spec.colors = std::move(colors);
        spec.clr_used = clr_used;
        spec.bits = pack_rows(width, height < 0 ? -height : height, bits, [](int x, int) { return x % 2; });
        return put("pic" + std::to_string(++m_count) + ".bmp", bmp_file(spec));
    }

private:
    int m_count = 0;
};

// The file handed to read() is a valid picture, so the 0 comes from the base class and not from a
// bad file.
TEST_F(ImageModel, empty_image_answers_zero)
{
    Image image;
    EXPECT_EQ(image.width(), 0u);
    EXPECT_EQ(image.height(), 0u);
    EXPECT_EQ(image.numcolors(), 0u);
    EXPECT_EQ(image.get_ddb(), nullptr);
    EXPECT_EQ(image.get_dib(), nullptr);
    EXPECT_EQ(image.image_loaded(), 0);
    EXPECT_EQ(image.read(picture(2, 2, 24, {}).c_str()), 0);  // the base class reads nothing
    EXPECT_EQ(image.write(host("out.bmp").c_str()), 0);
}

// `table` is the number of entries written to the file and `clr_used` the header field; they are
// separate because a field of 0 can still mean a full table.
struct ColorsCase {
    const char* name;
    int bits;
    std::size_t table;
    long clr_used;
    unsigned want;
};

// A nonzero clr_used is the answer at any depth. When it is 0, depths up to 8 give 2 to the power
// of the bit count, so 4 bits give 16, and deeper pictures give 0.
TEST_F(ImageModel, numcolors_from_clr_used_or_the_bit_count)
{
    const ColorsCase cases[] = {
        {"1 bit", 1, 2, 0, 2},          {"4 bit", 4, 16, 0, 16},
        {"8 bit", 8, 256, 0, 256},      {"8 bit, 16 used", 8, 16, 16, 16},
        {"24 bit", 24, 0, 0, 0},        {"24 bit, 5 used", 24, 5, 5, 5},
        {"32 bit", 32, 0, 0, 0},        {"16 bit, 3 used", 16, 3, 3, 3},
    };
    for (const ColorsCase& c : cases) {
        SCOPED_TRACE(c.name);
        BMPImage image;
        ASSERT_EQ(image.read(picture(3, 2, c.bits, std::vector<std::uint32_t>(c.table, 0x808080), c.clr_used).c_str()), 1)
            << image.last_refusal();
        EXPECT_EQ(image.numcolors(), c.want);
        EXPECT_EQ(image.width(), 3u);
        EXPECT_EQ(image.height(), 2u);
    }
}

TEST_F(ImageModel, top_down_dib_answers_its_true_height)
{
    BMPImage image;
    ASSERT_EQ(image.read(picture(4, -3, 24, {}).c_str()), 1);
    EXPECT_EQ(image.height(), 3u);
    EXPECT_EQ(image.width(), 4u);
}

// The count must equal the number of handles at each step, and the inner block checks that leaving
// scope gives both shares back.
TEST_F(ImageModel, sharing_counts_handles)
{
    BMPImage a;
    ASSERT_EQ(a.read(picture(2, 2, 24, {}).c_str()), 1);
    ImageData* body = a.body();
    EXPECT_EQ(body->count, 1);
    BMPImage& same = a;  // through a reference: assigning an image to itself
    // The body has a single owner here. Letting go of it before taking the new share would drop
    // the count to 0 and free the picture being assigned.
    a = same;
    EXPECT_EQ(a.body(), body);
    EXPECT_EQ(body->count, 1);
    {
        Image b(a);
        EXPECT_EQ(body->count, 2);
        Image c;
        c.image_data(&a);
        EXPECT_EQ(c.body(), body);
        EXPECT_EQ(body->count, 3);
        c.image_data(&c);
        EXPECT_EQ(body->count, 3);
    }
    EXPECT_EQ(body->count, 1);
}

// Deleting the handle that did the reading must only lower the count, since the global block
// belongs to the body and not to that handle.
TEST_F(ImageModel, body_outlives_the_handle_it_was_read_with)
{
    auto* a = new BMPImage;
    ASSERT_EQ(a->read(picture(5, 4, 24, {}).c_str()), 1);
    void* dib = a->get_dib();
    Image b;
    b = *a;
    delete a;
    EXPECT_EQ(b.width(), 5u);
    EXPECT_EQ(b.body()->count, 1);
    EXPECT_NE(GlobalHandle(dib), nullptr);
}

TEST_F(ImageModel, detach_of_a_shared_body_leaves_the_other_handle_the_picture)
{
    BMPImage a;
    ASSERT_EQ(a.read(picture(5, 4, 24, {}).c_str()), 1);
    Image b(a);
    b.detach();
    EXPECT_EQ(b.width(), 0u);
    EXPECT_EQ(a.width(), 5u);
}

// The palette and device bitmap are made by direct calls, so the body owns all three kinds of
// object before it is let go.
TEST_F(ImageModel, detach_of_an_unshared_body_frees_everything_at_once)
{
    BMPImage a;
    ASSERT_EQ(a.read(picture(4, 2, 8, std::vector<std::uint32_t>(256, 0x102030)).c_str()), 1);
    HDC dc = CreateCompatibleDC(nullptr);
    a.make_palette();
    a.DIBtoDDB(dc);
    void* dib = a.get_dib();
    HBITMAP ddb = a.get_ddb();
    ASSERT_NE(ddb, nullptr);
    Image probe(a);
    HPALETTE palette = probe.body()->hpal;
    ASSERT_NE(palette, nullptr);
    // Takes the count from 2 to 1 and so must free nothing. The next detach drops it to 0, and
    // each handle saved above must then be dead.
    probe.detach();  // now unshared
    a.detach();
    EXPECT_EQ(GlobalHandle(dib), nullptr);
    BitmapView view{};
    EXPECT_FALSE(view_bitmap(ddb, &view));
    EXPECT_EQ(GetObject(palette, 0, nullptr), 0);
    DeleteDC(dc);
}

// Rows are rounded up to 32 bits. Width 3 at 24 bits is 72 bits, rounded to 96 or 12 bytes; width
// 13 at 1 bit and width 5 at 4 bits both fit into 4 bytes.
TEST_F(ImageModel, bytes_per_line_is_filled_when_a_dib_arrives)
{
    struct Case {
        int width, bits;
        unsigned short want;
    } cases[] = {{3, 24, 12}, {13, 1, 4}, {5, 4, 4}, {4, 24, 12}, {3, 32, 12}};
    for (const Case& c : cases) {
        BMPImage image;
        std::vector<std::uint32_t> colors(c.bits <= 8 ? std::size_t{1} << c.bits : 0, 0);
        ASSERT_EQ(image.read(picture(c.width, 2, c.bits, colors).c_str()), 1);
        EXPECT_EQ(image.body()->bytes_per_line, c.want) << c.width << " x " << c.bits;
    }
}

} // namespace

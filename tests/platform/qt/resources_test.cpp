/*
 * Builds cursor, icon and bitmap files in memory, some deliberately broken, registers them as the
 * program's resources and loads them through the Win32-style calls. The results are checked where
 * they end up: the pointer shape and icon of a real QWidget, or the pixels of a device bitmap. The
 * byte vectors, the resource table pointing into them and the suite's registration depend on each
 * other in that order. Broken or missing resources must load as null.
 */
#include "platform/gdi/gdiobj.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/resource.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"
#include "platform/user/resources.h"
#include "platform/user/window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes little-endian, as these file formats store numbers, with no bounds check: the caller
// sizes the buffer first.
void put16(Bytes& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void put32(Bytes& b, std::size_t at, unsigned v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A 32 x 32 monochrome cursor (or icon): the XOR mask all `xor_byte`, the AND mask all
// `and_byte`. AND set and XOR clear is a transparent pixel.
Bytes mono_cursor(unsigned type, unsigned char xor_byte, unsigned char and_byte)
{
    // The 40-byte bitmap header, two 4-byte colours, then two masks of 32 rows at 4 bytes a row,
    // 128 bytes each: 304 in all.
    const std::size_t image = 40 + 8 + 128 + 128;
    // A 6-byte directory header and one 16-byte entry come before the image, which therefore
    // starts at byte 22, the offset stored at byte 18.
    Bytes b(6 + 16 + image, 0);
    put16(b, 2, type);
    put16(b, 4, 1);
    b[6] = 32;
    b[7] = 32;
    b[8] = 2;
    put16(b, 10, type == 2 ? 3 : 1);  // hot spot x, or planes
    put16(b, 12, type == 2 ? 4 : 1);  // hot spot y, or depth
    put32(b, 14, image);
    put32(b, 18, 22);
    put32(b, 22, 40);
    put32(b, 26, 32);
    put32(b, 30, 64);  // XOR and AND masks stacked
    put16(b, 34, 1);
    put16(b, 36, 1);
    // The colour table starts at byte 62; its first entry stays zero, black, and this fills the
    // second, at 66.
    put32(b, 22 + 40 + 4, 0x00FFFFFF);  // colour 1 white
    // The XOR mask takes bytes 70 to 197 and the AND mask 198 to 325, which is exactly the end of
    // the 326-byte buffer.
    std::memset(&b[22 + 48], xor_byte, 128);
    std::memset(&b[22 + 48 + 128], and_byte, 128);
    return b;
}

// A 2 x 2, 24-bit BMP: red, green / blue, white from the top.
Bytes small_bmp()
{
    // A row of two 3-byte pixels is 6 bytes, padded to a multiple of four: 8 a row, 16 for both,
    // after 54 bytes of headers.
    Bytes b(14 + 40 + 16, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<unsigned>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, 2);
    put32(b, 22, 2);
    put16(b, 26, 1);
    put16(b, 28, 24);
    // A positive height means the rows are stored bottom first; each pixel is blue, green, red,
    // and the last two bytes of a row are padding.
    const unsigned char rows[16] = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,  // bottom row: blue, white
                                    0, 0, 0xFF, 0, 0xFF, 0, 0, 0};       // top row: red, green
    std::memcpy(&b[54], rows, 16);
    return b;
}

// The table below keeps raw pointers into these vectors, so they must be defined before it, live
// as long as it does and never be resized.
const Bytes blank_cursor = mono_cursor(2, 0x00, 0xFF);
const Bytes visible_cursor = mono_cursor(2, 0xFF, 0x00);
const Bytes plain_icon = mono_cursor(1, 0xFF, 0x00);
// 30 bytes end 8 bytes into the bitmap header, while the directory entry still promises 304 bytes
// of image.
const Bytes truncated_cursor(blank_cursor.begin(), blank_cursor.begin() + 30);
const Bytes bitmap = small_bmp();
const Bytes bitmap_bad_signature = [] { Bytes b = small_bmp(); b[0] = 'X'; return b; }();
// The pixel offset, 5000, lies far outside the 70-byte file, though everything else in it is well
// formed.
const Bytes bitmap_offset_past_end = [] { Bytes b = small_bmp(); put32(b, 10, 5000); return b; }();
// Ten bytes keep the signature but stop just before the pixel offset field.
const Bytes bitmap_header_only(bitmap.begin(), bitmap.begin() + 10);

// An entry is found by name or, where the name is null, by number; LOGO and 1160 share the same
// bytes so that both ways can be held to the same pixels.
const ResourceEntry entries[] = {
    {ResourceType::cursor, "BLANKCURS", 0, blank_cursor.data(), blank_cursor.size()},
    {ResourceType::cursor, "ARROWISH", 0, visible_cursor.data(), visible_cursor.size()},
    {ResourceType::cursor, "TRUNCATED", 0, truncated_cursor.data(), truncated_cursor.size()},
    {ResourceType::icon, "APPICON", 0, plain_icon.data(), plain_icon.size()},
    {ResourceType::icon, "CURSORASICON", 0, truncated_cursor.data(), truncated_cursor.size()},
    {ResourceType::bitmap, "LOGO", 0, bitmap.data(), bitmap.size()},
    {ResourceType::bitmap, nullptr, 1160, bitmap.data(), bitmap.size()},
    {ResourceType::bitmap, "BADSIG", 0, bitmap_bad_signature.data(), bitmap_bad_signature.size()},
    {ResourceType::bitmap, "PASTEND", 0, bitmap_offset_past_end.data(), bitmap_offset_past_end.size()},
    {ResourceType::bitmap, "SHORT", 0, bitmap_header_only.data(), bitmap_header_only.size()},
};

HINSTANCE const instance = reinterpret_cast<HINSTANCE>(1);

class ResourcesTest : public ::testing::Test {
protected:
    // Once for the whole suite: the table is static and no test changes it.
    static void SetUpTestSuite() { register_resources(entries, std::size(entries)); }
};

}  // namespace

TEST_F(ResourcesTest, cursors_load_by_name_and_a_fully_transparent_one_hides_the_pointer)
{
    struct Case {
        const char* name;
        HINSTANCE from;
        LPCSTR resource;
        bool loads;
        bool blank;
    };
    const Case cases[] = {
        {"blank cursor, name in another case", instance, "blankcurs", true, true},
        {"visible cursor", instance, "ARROWISH", true, false},
        {"truncated file", instance, "TRUNCATED", false, false},
        {"missing", instance, "NOSUCH", false, false},
        {"the system arrow", nullptr, IDC_ARROW, true, false},
        {"a system number that does not exist", nullptr, MAKEINTRESOURCE(1), false, false},
    };
    for (const Case& c : cases) {
        HCURSOR cursor = LoadCursor(c.from, c.resource);
        EXPECT_EQ(cursor != nullptr, c.loads) << c.name;
        // Also asked of the null cursors from failed loads: a cursor that did not load must not
        // count as blank, or a missing resource would hide the pointer.
        EXPECT_EQ(screen::cursor_is_blank(cursor), c.blank) << c.name;
    }
}

TEST_F(ResourcesTest, class_cursor_is_the_windows_pointer)
{
    struct Case {
        LPCSTR resource;
        Qt::CursorShape shape;
    };
    const Case cases[] = {{"BLANKCURS", Qt::BlankCursor}, {"ARROWISH", Qt::BitmapCursor}};
    for (const Case& c : cases) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hCursor = LoadCursor(instance, c.resource);
        wc.lpszClassName = "CursorClass";
        ASSERT_NE(RegisterClass(&wc), 0);
        HWND hwnd = CreateWindow("CursorClass", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                 nullptr, nullptr, nullptr);
        QWidget* widget = screen::widget_for(hwnd);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->cursor().shape(), c.shape) << c.resource;
        // The window has to go before its class can be unregistered, and the class before the next
        // pass registers the same name with another cursor.
        DestroyWindow(hwnd);
        UnregisterClass("CursorClass", nullptr);
    }
}

TEST_F(ResourcesTest, icons_load_from_the_program_or_the_system)
{
    EXPECT_TRUE(screen::icon_exists(LoadIcon(instance, "appicon")));
    EXPECT_TRUE(screen::icon_exists(LoadIcon(nullptr, IDI_APPLICATION)));
    // This entry is of the icon type, so it is found and then refused for its truncated data;
    // NOSUCH fails earlier, in the lookup.
    EXPECT_EQ(LoadIcon(instance, "CURSORASICON"), nullptr);
    EXPECT_EQ(LoadIcon(instance, "NOSUCH"), nullptr);
}

TEST_F(ResourcesTest, a_system_icon_in_a_window_class_shows_on_the_window)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.lpszClassName = "SystemIconClass";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("SystemIconClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    QWidget* widget = screen::widget_for(hwnd);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->windowIcon().isNull());
    DestroyWindow(hwnd);
    UnregisterClass("SystemIconClass", nullptr);
}

TEST_F(ResourcesTest, bitmaps_become_device_bitmaps_and_broken_ones_are_refused)
{
    // The cast gives both items one type, which the braced list needs. The lower-case name also
    // shows that the lookup ignores case.
    for (LPCSTR name : {static_cast<LPCSTR>("logo"), MAKEINTRESOURCE(1160)}) {
        HBITMAP loaded = LoadBitmap(instance, name);
        BitmapView view{};
        ASSERT_TRUE(view_bitmap(loaded, &view));
        ASSERT_EQ(view.width, 2);
        ASSERT_EQ(view.height, 2);
        // The mask drops the top byte, leaving 0xRRGGBB. Row 0 is the top one, so red and green
        // come first although the file stores blue and white first; stride counts pixels, not
        // bytes.
        EXPECT_EQ(view.pixels[0] & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(view.pixels[1] & 0xFFFFFF, 0x00FF00u);
        EXPECT_EQ(view.pixels[view.stride] & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(view.pixels[view.stride + 1] & 0xFFFFFF, 0xFFFFFFu);
        DeleteObject(loaded);
    }
    // BLANKCURS exists, but as a cursor: the type is part of the lookup, so asking for it as a
    // bitmap finds nothing.
    for (LPCSTR broken : {"BADSIG", "PASTEND", "SHORT", "NOSUCH", "BLANKCURS"})
        EXPECT_EQ(LoadBitmap(instance, broken), nullptr) << broken;
}

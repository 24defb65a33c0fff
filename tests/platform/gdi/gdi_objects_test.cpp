/*
 * Exercises the lifetime and ownership rules of GDI handles: what a DC holds when new, who may
 * select a bitmap, when deletion is refused, and which value each call returns for a handle it
 * cannot use. A bitmap belongs to at most one DC at a time, so the tests select the old object
 * back, or delete the DC, before they delete the bitmap. Stock objects and surface DCs are the
 * exceptions: the former outlive DeleteObject, the latter accept no bitmap.
 */
#include "platform/kernel/globalmem.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

namespace {

TEST(GdiObjects, new_memory_dc_draws_on_a_one_pixel_bitmap)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 2);
    const HGDIOBJ first = SelectObject(dc, bitmap);
    BITMAP info{};
    ASSERT_EQ(GetObject(first, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    // Putting the first bitmap back releases `bitmap`, without which the DeleteObject at the end
    // would be refused.
    EXPECT_EQ(SelectObject(dc, first), bitmap);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(bitmap));
}

struct SizeCase {
    const char* name;
    int width, height;
    bool made;
};

TEST(GdiObjects, compatible_bitmap_sizes)
{
    // At 4 bytes a pixel, 8192 x 8192 is exactly 268,435,456 bytes, which is still allowed; one
    // more row adds 32,768 and is refused. The last case is 2^60 pixels, a product that wraps to 0
    // in 32 bits and would then look small.
    const SizeCase cases[] = {
        {"small", 5, 3, true},         {"one pixel", 1, 1, true},
        {"zero width", 0, 3, false},   {"negative height", 4, -1, false},
        {"exactly 256 MiB", 8192, 8192, true},
        {"over 256 MiB", 8192, 8193, false},
        {"overflowing product", 1 << 30, 1 << 30, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        HBITMAP bitmap = CreateCompatibleBitmap(nullptr, c.width, c.height);
        EXPECT_EQ(bitmap != nullptr, c.made);
        if (!bitmap)
            continue;
        BITMAP info{};
        GetObject(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, c.width);
        EXPECT_EQ(info.bmHeight, c.height);
        EXPECT_EQ(info.bmBitsPixel, 32);
        BitmapView view{};
        ASSERT_TRUE(view_bitmap(bitmap, &view));
        EXPECT_EQ(view.pixels[0], 0u);  // made black
        // The last pixel is read as well as the first, to show that the memory reaches to the end
        // of the bitmap.
        EXPECT_EQ(view.pixels[std::size_t(c.width) * c.height - 1], 0u);
        DeleteObject(bitmap);
    }
}

TEST(GdiObjects, bitmap_lives_in_one_dc_and_is_not_deleted_while_selected)
{
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(a);
    HBITMAP bitmap = CreateCompatibleBitmap(a, 2, 2);
    const HGDIOBJ old_a = SelectObject(a, bitmap);
    // Null here means refusal: the bitmap is still selected into `a`. The deletion tried next must
    // fail too and leave the pixels viewable.
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));
    BitmapView view{};
    EXPECT_TRUE(view_bitmap(bitmap, &view));
    SelectObject(a, old_a);
    EXPECT_NE(SelectObject(b, bitmap), nullptr);
    EXPECT_TRUE(DeleteDC(b));  // deleting the DC lets go of the bitmap
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(view_bitmap(bitmap, &view));
    DeleteDC(a);
}

TEST(GdiObjects, stale_foreign_and_wrong_kind_handles_fail)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // The bitmap and the DC are deleted at once, so their handles are stale in the calls below.
    HBITMAP dead = CreateCompatibleBitmap(dc, 2, 2);
    DeleteObject(dead);
    HDC dead_dc = CreateCompatibleDC(nullptr);
    DeleteDC(dead_dc);
    HGLOBAL memory = GlobalAlloc(GHND, 16);
    const RECT r{0, 0, 1, 1};
    BITMAP info{};
    BitmapView view{};

    EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(bitmap)));
    EXPECT_FALSE(DeleteDC(dead_dc));
    EXPECT_FALSE(DeleteObject(dc));
    EXPECT_FALSE(DeleteObject(dead));
    EXPECT_FALSE(DeleteObject(memory));
    // A number that no create call in this test returned.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x4321)));
    EXPECT_EQ(SelectObject(dc, dead), nullptr);
    EXPECT_EQ(SelectObject(dead_dc, bitmap), nullptr);
    // A DC is a valid handle but not an object that can be selected.
    EXPECT_EQ(SelectObject(dc, dc), nullptr);
    EXPECT_EQ(CreateCompatibleDC(dead_dc), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dead_dc, 2, 2), nullptr);
    EXPECT_EQ(FillRect(dead_dc, &r, brush), 0);
    EXPECT_EQ(FillRect(dc, &r, reinterpret_cast<HBRUSH>(bitmap)), 0);
    EXPECT_FALSE(BitBlt(dead_dc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dead_dc, 0, 0, SRCCOPY));
    // SRCCOPY needs a source DC, unlike WHITENESS or BLACKNESS, which take null.
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_EQ(GetObject(dead, sizeof info, &info), 0);
    EXPECT_FALSE(view_bitmap(dead, &view));
    EXPECT_FALSE(view_bitmap(reinterpret_cast<HBITMAP>(brush), &view));
    EXPECT_FALSE(SetViewportOrgEx(dead_dc, 1, 1, nullptr));
    // The failure value depends on the call: FALSE, null or 0 above, RGN_ERROR and GDI_ERROR here.
    EXPECT_EQ(IntersectClipRect(dead_dc, 0, 0, 1, 1), RGN_ERROR);
    EXPECT_EQ(RealizePalette(dead_dc), GDI_ERROR);
    EXPECT_EQ(SelectPalette(dc, reinterpret_cast<HPALETTE>(brush), FALSE), nullptr);

    EXPECT_EQ(GlobalSize(memory), 16u);  // a GDI call never took it for one of its own
    GlobalFree(memory);
    DeleteObject(brush);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(GdiObjects, stock_objects_survive_deletion)
{
    const int indexes[] = {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, GRAY_BRUSH, DEFAULT_PALETTE};
    for (int index : indexes) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr);
        // Deleting a stock object reports success without destroying it: the same handle comes
        // back, and the black brush still paints further down.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_EQ(GetStockObject(index), stock);
    }
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    MemoryDc target(2, 1, 0x123456);
    const RECT all{0, 0, 2, 1};
    EXPECT_EQ(FillRect(target.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    EXPECT_EQ(target.at(1, 0), 0u);
}

TEST(Surface, unusable_surfaces_make_no_dc)
{
    std::uint32_t pixels[12] = {};
    Surface good{pixels, 4, 3, 4};
    // In order: no pixels, zero width, negative height, and rows 3 pixels apart for a width of 4,
    // which would make rows overlap.
    Surface cases[] = {{nullptr, 4, 3, 4}, {pixels, 0, 3, 4}, {pixels, 4, -1, 4}, {pixels, 4, 3, 3}};
    for (Surface& s : cases)
        EXPECT_EQ(create_surface_dc(&s), nullptr);
    EXPECT_EQ(create_surface_dc(nullptr), nullptr);
    HDC dc = create_surface_dc(&good);
    ASSERT_NE(dc, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);  // a surface DC draws on its surface only
    DeleteObject(bitmap);
    EXPECT_TRUE(DeleteDC(dc));
}

} // namespace

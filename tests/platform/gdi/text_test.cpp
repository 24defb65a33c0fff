/*
 * Checks where DrawText puts a line, how it blends partial coverage and what it returns, with a
 * made-up raster in place of a real font. DrawTextTest installs a TinyRaster before each test and
 * takes it away afterwards. The mask's size follows from the number of characters alone, so the
 * expected boxes can be worked out by hand: two characters give 4 x 3 pixels. The tests then read
 * the surface back pixel by pixel.
 */
#include "platform/gdi/port/textraster.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

namespace {

// Two pixels a character, three rows: full coverage but for a half-covered last column.
class TinyRaster final : public port::TextRaster {
public:
    // For "ab" each of the three rows is 255, 255, 255, 128. Empty text gives a mask of width 0,
    // which has no last column to write, hence the check in the loop.
    bool rasterize(const std::string& text, port::TextMask* mask) override
    {
        mask->width = static_cast<int>(text.size()) * 2;
        mask->height = 3;
        mask->coverage.assign(static_cast<std::size_t>(mask->width) * 3, 255);
        for (int y = 0; y < 3 && mask->width > 0; ++y)
            mask->coverage[static_cast<std::size_t>(y) * mask->width + mask->width - 1] = 128;
        return true;
    }
};

class DrawTextTest : public ::testing::Test {
protected:
    void SetUp() override { port::install_text_raster(&raster); }
    // The port was given the address of a member of this fixture, so it must be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { port::install_text_raster(nullptr); }
    TinyRaster raster;
};

struct PlaceCase {
    const char* name;
    RECT rect;
    UINT format;
    RECT drawn;  // device pixels of the 12 x 8 surface the text's box covers, clipped
};

TEST_F(DrawTextTest, places_the_line_by_its_format_and_clips_it_to_the_rectangle_unless_asked_not_to)
{
    // The box is 4 x 3. Centred in 12 x 8 it starts at (12 - 4) / 2 = 4 and (8 - 3) / 2 = 2,
    // rounded down. Centred in the two columns from 5 it starts at 5 + (2 - 4) / 2 = 4, so
    // clipping cuts a column on each side.
    const PlaceCase cases[] = {
        {"top left", {1, 1, 11, 7}, DT_SINGLELINE, {1, 1, 5, 4}},
        {"centred both ways", {0, 0, 12, 8}, DT_SINGLELINE | DT_CENTER | DT_VCENTER, {4, 2, 8, 5}},
        {"bottom right", {0, 0, 12, 8}, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, {8, 5, 12, 8}},
        {"centred in a narrow rectangle: cut", {5, 0, 7, 3}, DT_SINGLELINE | DT_CENTER, {5, 0, 7, 3}},
        {"centred in a narrow rectangle, not clipped", {5, 0, 7, 3}, DT_SINGLELINE | DT_CENTER | DT_NOCLIP,
         {4, 0, 8, 3}},
        {"past the surface", {10, 6, 20, 20}, DT_SINGLELINE, {10, 6, 12, 8}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDc surface(12, 8, 12, 0x000000);
        SetTextColor(surface.dc, RGB(0xFF, 0xFF, 0xFF));
        SetBkMode(surface.dc, TRANSPARENT);
        RECT rect = c.rect;
        EXPECT_EQ(DrawText(surface.dc, "ab", -1, &rect, c.format), 3);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool in = x >= c.drawn.left && x < c.drawn.right && y >= c.drawn.top && y < c.drawn.bottom;
                // Compared with zero, not with white, because the half-covered last column comes
                // out grey.
                ASSERT_EQ(surface.at(x, y) != 0, in) << x << "," << y;
            }
    }
}

TEST_F(DrawTextTest, lays_partial_coverage_over_what_is_there_and_an_opaque_background_under_it)
{
    // At coverage 128 of 255, red gives 0x80; the green 0x80 beneath keeps about half, 0x40, and
    // the blue 0xFF about 0x80.
    struct Case {
        const char* name;
        int mode;
        std::uint32_t half_covered;  // the last column: half text colour, half what lies under it
    } cases[] = {
        {"transparent", TRANSPARENT, 0x804000},  // red over green
        {"opaque", OPAQUE, 0x800080},            // red over the blue background
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceDc surface(4, 3, 4, 0x008000);
        SetTextColor(surface.dc, RGB(0xFF, 0x00, 0x00));
        SetBkColor(surface.dc, RGB(0x00, 0x00, 0xFF));
        EXPECT_EQ(SetBkMode(surface.dc, c.mode), OPAQUE);  // a DC starts opaque
        RECT rect{0, 0, 4, 3};
        DrawText(surface.dc, "xy", 2, &rect, DT_SINGLELINE);
        EXPECT_EQ(surface.at(0, 1), 0xFF0000u);
        const std::uint32_t half = surface.at(3, 1);
        const std::uint32_t want = c.half_covered;
        for (int shift : {0, 8, 16})  // rounding may differ by one
            EXPECT_NEAR(static_cast<int>((half >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 1)
                << std::hex << half;
    }
}

TEST_F(DrawTextTest, measures_without_drawing_and_draws_nothing_without_a_raster)
{
    SurfaceDc surface(12, 8, 12, 0x000000);
    SetTextColor(surface.dc, RGB(0xFF, 0xFF, 0xFF));
    RECT rect{2, 3, 2, 3};
    // The count of 2 leaves out the "c", so the empty rectangle grows by 4 and 3, from (2, 3) to
    // (6, 6).
    EXPECT_EQ(DrawText(surface.dc, "abc", 2, &rect, DT_CALCRECT | DT_SINGLELINE), 3);
    EXPECT_EQ(rect.right, 6);
    EXPECT_EQ(rect.bottom, 6);
    EXPECT_EQ(surface.at(2, 3), 0u);

    port::install_text_raster(nullptr);
    RECT all{0, 0, 12, 8};
    EXPECT_EQ(DrawText(surface.dc, "abc", -1, &all, DT_SINGLELINE), 0);
    EXPECT_EQ(surface.at(0, 0), 0u);
    EXPECT_EQ(DrawText(nullptr, "abc", -1, &all, DT_SINGLELINE), 0);
}

}  // namespace

/*
 * Builds palettes from LOGPALETTE records and checks their creation, the reading of their entries
 * and their selection into a device context. PaletteRecord allocates and locks a global block,
 * fills in header and entries, and unlocks and frees the block when it goes out of scope. The
 * count in the header is chosen apart from the room in the block, so a test can hand CreatePalette
 * a record that claims more than it has.
 */
#include "platform/kernel/globalmem.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A LOGPALETTE record of `count` entries in a global block of `block_entries` entries' room.
struct PaletteRecord {
    HGLOBAL block;
    LOGPALETTE* record;

    PaletteRecord(WORD count, WORD block_entries)
    {
        // Version and count take four bytes and each entry four more, so room for 16 entries is 68
        // bytes.
        block = GlobalAlloc(GHND, 4 + 4u * block_entries);
        record = static_cast<LOGPALETTE*>(GlobalLock(block));
        record->palVersion = 0x300;
        record->palNumEntries = count;
        auto* entries = reinterpret_cast<BYTE*>(record) + 4;
        for (int i = 0; i < block_entries; ++i) {
            const BYTE e[4] = {BYTE(i), BYTE(2 * i), BYTE(3 * i), 0};
            std::memcpy(entries + 4 * i, e, 4);
        }
    }
    ~PaletteRecord()
    {
        GlobalUnlock(block);
        GlobalFree(block);
    }
};

TEST(Palette, created_from_a_record_with_its_entries)
{
    PaletteRecord record(16, 16);
    HPALETTE palette = CreatePalette(record.record);
    ASSERT_NE(palette, nullptr);
    WORD count = 0;
    EXPECT_EQ(GetObject(palette, sizeof count, &count), 2);
    EXPECT_EQ(count, 16);
    PALETTEENTRY entries[20]{};
    // From index 14 a palette of 16 has two entries left, and entries[1] is entry 15: 15, 30, 45.
    EXPECT_EQ(GetPaletteEntries(palette, 14, 20, entries), 2u);
    EXPECT_EQ(entries[1].peRed, 15);
    EXPECT_EQ(entries[1].peGreen, 30);
    EXPECT_EQ(entries[1].peBlue, 45);
    EXPECT_TRUE(DeleteObject(palette));
}

TEST(Palette, record_claiming_more_than_its_block_holds_is_refused)
{
    // Seventeen entries would need 72 bytes of a 68-byte block.
    PaletteRecord record(17, 16);
    EXPECT_EQ(CreatePalette(record.record), nullptr);
    PaletteRecord empty(0, 1);
    EXPECT_EQ(CreatePalette(empty.record), nullptr);
}

TEST(Palette, select_returns_the_previous_and_changes_no_colour)
{
    PaletteRecord record(2, 2);
    HPALETTE palette = CreatePalette(record.record);
    MemoryDc dc(2, 1, 0x808080);
    const HPALETTE first = SelectPalette(dc.dc, palette, FALSE);
    EXPECT_EQ(first, GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(dc.dc), 0u);
    EXPECT_EQ(SelectPalette(dc.dc, first, FALSE), palette);
    EXPECT_EQ(dc.at(0, 0), 0x808080u);
    DeleteObject(palette);
}

} // namespace

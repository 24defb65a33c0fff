/*
 * Checks the packing of broken-down times into DOS time and date words, including times outside
 * the range from 1980 to 2107.
 */
#include "platform/dos/dostime.h"

#include <gtest/gtest.h>

namespace {

std::tm local(int year, int month, int day, int hour, int minute, int second)
{
    std::tm value{};
    value.tm_year = year - 1900;
    value.tm_mon = month - 1;
    value.tm_mday = day;
    value.tm_hour = hour;
    value.tm_min = minute;
    value.tm_sec = second;
    return value;
}

// Seconds are stored in units of two, so 31 becomes 15, and a leap second of 60 is held at 29.
// Times outside the range take the whole stamp of the nearest end: noon in 1970 becomes midnight
// on 1 January 1980.
TEST(DosStamp, packs_and_holds_at_the_ends_of_its_range)
{
    const struct {
        std::tm when;
        WORD time;
        WORD date;
    } cases[] = {
        {local(1980, 1, 1, 0, 0, 0), 0x0000, 0x0021},
        {local(1993, 6, 15, 13, 45, 31), (13 << 11) | (45 << 5) | 15, (13 << 9) | (6 << 5) | 15},
        {local(2107, 12, 31, 23, 59, 59), 0xBF7D, 0xFF9F},
        {local(1970, 1, 1, 12, 0, 0), 0x0000, 0x0021},
        {local(2200, 5, 5, 5, 5, 5), 0xBF7D, 0xFF9F},
        {local(2000, 1, 1, 23, 59, 60), (23 << 11) | (59 << 5) | 29, (20 << 9) | (1 << 5) | 1},
    };
    for (const auto& row : cases) {
        const dos::DosStamp stamp = dos::pack_dos_stamp(row.when);
        EXPECT_EQ(stamp.time, row.time) << row.when.tm_year + 1900;
        EXPECT_EQ(stamp.date, row.date) << row.when.tm_year + 1900;
    }
}

}  // namespace

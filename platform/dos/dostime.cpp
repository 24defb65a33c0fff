/*
 * Packs a broken-down local time into the two 16-bit words of a DOS stamp, first replacing years
 * outside 1980 to 2107 by the nearest end so that the year fits its bits.
 */
#include "platform/dos/dostime.h"

namespace dos {
namespace {

constexpr int first_year = 1980;
constexpr int last_year = first_year + 127;  // seven bits of year

WORD pack_date(int year, int month, int day)
{
    return static_cast<WORD>(((year - first_year) << 9) | (month << 5) | day);
}

WORD pack_time(int hour, int minute, int second)
{
    // Halving fits the seconds into five bits: 59 is stored as 29 and reads back as 58.
    return static_cast<WORD>((hour << 11) | (minute << 5) | (second / 2));
}

}  // namespace

DosStamp pack_dos_stamp(const std::tm& local)
{
    const int year = local.tm_year + 1900;
    if (year < first_year)
        return {pack_time(0, 0, 0), pack_date(first_year, 1, 1)};
    if (year > last_year)
        return {pack_time(23, 59, 58), pack_date(last_year, 12, 31)};
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second
    return {pack_time(local.tm_hour, local.tm_min, second),
            pack_date(year, local.tm_mon + 1, local.tm_mday)};
}

}  // namespace dos

// File times in the packed form of DOS directory entries.
// Provides: DosStamp, pack_dos_stamp.
// Not provided: the reverse conversion; time zones (the caller hands in local time).
#pragma once

#include "platform/wintypes.h"

#include <ctime>

namespace dos {

struct DosStamp {
    WORD time = 0;  // hour << 11 | minute << 5 | second / 2
    WORD date = 0;  // (year - 1980) << 9 | month << 5 | day
};

// Times before 1980-01-01 00:00:00 become that moment, times after 2107-12-31 23:59:58
// become that one: the packed form holds nothing outside.
DosStamp pack_dos_stamp(const std::tm& local);

}  // namespace dos

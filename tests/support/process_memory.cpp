#include "support/process_memory.h"

#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_SANITIZER_HEAP 1
#endif
#endif

#ifdef TAVRIN_SANITIZER_HEAP
// The sanitizer runtime's own count (GCC installs no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

long resident_high_mark_kib()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    return -1;
}

std::size_t heap_bytes_in_use()
{
#ifdef TAVRIN_SANITIZER_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;  // the arenas' chunks in use, and the mapped ones
#endif
}

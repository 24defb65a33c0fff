#include "support/process_memory.h"

#include <fstream>
#include <string>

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

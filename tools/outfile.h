// Writing a build-time tool's output: beside the target, then renamed over it, so a failed
// run never leaves half a file for the build to pick up.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

inline bool write_file_replacing(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

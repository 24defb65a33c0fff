/*
 * Runs the program again through a shell pipe. The output is read to its end before the exit
 * status is collected, so a talkative child is not left blocked on a full pipe.
 */
#include "bench/fresh_runs.h"

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

std::optional<std::string> run_self(const std::vector<std::string>& args)
{
    // The link names the running binary however it was started.
    std::string command = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const std::string& arg : args)
        command += " '" + arg + "'";  // arguments are our own words, never holding a quote
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, child)) > 0;)
        out.append(buffer, n);
    const int status = pclose(child);
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

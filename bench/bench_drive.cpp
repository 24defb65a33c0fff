/*
 * Sets up and tears down the throwaway drive. The folders and the c: link are in place before
 * XDG_CONFIG_HOME points at them, and the DOS state is reset last, so nothing read from an earlier
 * configuration carries over.
 */
#include "bench/bench_drive.h"

#include "platform/dos/curdir.h"
#include "platform/user/message.h"

#include <cstdlib>
#include <filesystem>

std::string make_bench_drive()
{
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
    char pattern[] = "/tmp/tavrin-bench-XXXXXX";
    const std::string root = mkdtemp(pattern);
    std::filesystem::create_directories(root + "/config/tavrin/dosdevices");
    std::filesystem::create_directories(root + "/c");
    std::filesystem::create_symlink(root + "/c", root + "/config/tavrin/dosdevices/c:");
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    dos::reset_state();
    return root;
}

void remove_bench_drive(const std::string& root)
{
    std::error_code ignored;  // a leftover temporary folder is harmless
    std::filesystem::remove_all(root, ignored);
}

void pump_messages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

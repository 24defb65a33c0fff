#include "support/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool file_exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void write_file(const std::string& path, const std::string& bytes)
{
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void make_folder(const std::string& path) { std::filesystem::create_directories(path); }

bool map_drive(const std::string& windir, char letter, const std::string& root)
{
    make_folder(root);
    make_folder(windir + "/dosdevices");
    std::error_code error;
    std::filesystem::create_directory_symlink(root, windir + "/dosdevices/" + letter + ":", error);
    return !error;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds poll)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(poll);
    }
    return true;
}

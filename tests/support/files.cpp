/*
 * Reads, writes and links files for tests, and polls for conditions that come true in their own
 * time. The helpers stand alone, except that map_drive makes its folders through make_folder.
 * Reading and looking for a file answer trouble with an empty or false result, whereas a folder
 * that cannot be made throws from std::filesystem.
 */
#include "support/files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <unistd.h>

std::string read_file(const std::string& path)
{
    // By descriptor: a stream's buffer throws on a read error (a /proc file of a process that
    // ended while it was read), and a test wants what could be read, or nothing.
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        // A signal came before any byte did; the file is still readable, so try again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return bytes;
}

bool file_exists(const std::string& path)
{
    std::error_code ignored;
    // The link itself is looked at, not its target, so a dangling link counts as existing. A path
    // that cannot be examined counts as missing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

void write_file(const std::string& path, const std::string& bytes)
{
    const std::filesystem::path target(path);
    // A bare name such as "a.txt" has no parent to create.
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
    // The link is named after the drive, such as "c:". One that is already there makes this fail,
    // so it is not redirected to a new root.
    std::filesystem::create_directory_symlink(root, windir + "/dosdevices/" + letter + ":", error);
    return !error;
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds poll)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // Looks once more at the deadline, so a condition that has just come true still counts; a
        // timeout of 0 gives two looks and no sleep.
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(poll);
    }
    return true;
}

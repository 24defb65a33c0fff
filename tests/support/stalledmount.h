// A file system whose one file can be opened and examined but never read: every read waits
// until its reader is signalled, as on a hung network mount that still lets a killed process
// go. Served from a thread of the test through the kernel's FUSE device, mounted in a mount
// namespace of the test's own.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class StalledMount {
public:
    // Mounts on `folder` (which must exist) a file system holding `file_name`, a regular file
    // of `size` bytes. Check ok().
    StalledMount(const std::string& folder, const std::string& file_name, std::uint64_t size);
    ~StalledMount();  // unmounts; every read still waiting then fails
    StalledMount(const StalledMount&) = delete;
    StalledMount& operator=(const StalledMount&) = delete;

    bool ok() const { return m_why.empty(); }
    const std::string& why() const { return m_why; }  // why there is no mount
    int reads_held() const { return m_reads_held.load(); }  // reads received, never answered

private:
    void serve();
    void answer(const unsigned char* request, std::size_t size);
    void reply(std::uint64_t unique, int error, const void* body = nullptr, std::size_t size = 0);

    std::string m_folder;
    std::string m_file_name;
    std::uint64_t m_size;
    int m_device = -1;
    bool m_mounted = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_reads_held{0};
    std::thread m_server;
    std::string m_why;
};

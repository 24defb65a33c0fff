// A change watch on one host folder: whether anything in it may have changed since the watch
// began, so that what was read from the folder under the watch can be used again.
// Provides: FolderWatch.
// Not provided: what changed (any report means "read the folder again"); folders on file
//   systems that do not report every change to a watch on this machine (network and user-space
//   file systems, overlays), which are never watched; changes the kernel does not report on
//   the folder itself (a file changed through another of its names, a link's target changed,
//   the contents of a subfolder), which the reader must look at again itself.
#pragma once

#include <cstdint>

namespace dos {

class FolderWatch {
public:
    // Watches the folder open as `folder_fd`, from now on. Inactive when the file system is not
    // one whose changes are reliably reported, or when the system refuses a watch.
    explicit FolderWatch(int folder_fd);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool active() const { return m_descriptor >= 0; }
    // Whether the folder open as `folder_fd` is on a file system whose changes a watch reports.
    static bool can_watch(int folder_fd);
    // True while an active watch has had nothing reported since it began.
    bool quiet() const;

private:
    int m_descriptor = -1;
    std::uint64_t m_overflows = 0;  // the queue's overflow count when the watch began
};

}  // namespace dos

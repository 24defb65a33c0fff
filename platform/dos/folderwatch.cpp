#include "platform/dos/folderwatch.h"

#include <cstdio>
#include <linux/magic.h>
#include <set>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace dos {
namespace {

// Local file systems whose every change of an entry is reported to a watch on its folder.
bool reports_every_change(int folder_fd)
{
    struct statfs volume {};
    if (fstatfs(folder_fd, &volume) != 0)
        return false;
    switch (static_cast<unsigned long>(volume.f_type)) {
    case EXT4_SUPER_MAGIC:  // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// One notification queue for the whole process: the system allows each user few of them.
// Reports are read as they are asked for and remembered per watch until it ends.
class ChangeQueue {
public:
    // Never destroyed: watches kept until the end of the program still end through it.
    static ChangeQueue& instance()
    {
        static ChangeQueue* const queue = new ChangeQueue;
        return *queue;
    }

    int descriptor() const { return m_fd; }
    std::uint64_t overflows() const { return m_overflows; }

    void drain()
    {
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return;  // EAGAIN: nothing more is waiting
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW)
                    ++m_overflows;
                else
                    m_changed.insert(event->wd);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    bool changed(int watch) const { return m_changed.count(watch) != 0; }
    void forget(int watch) { m_changed.erase(watch); }

private:
    ChangeQueue() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

    int m_fd;
    std::set<int> m_changed;  // watches with a report not yet acted on
    std::uint64_t m_overflows = 0;
};

constexpr std::uint32_t watched_events = IN_ATTRIB | IN_MODIFY | IN_CREATE | IN_DELETE
    | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

FolderWatch::FolderWatch(int folder_fd)
{
    ChangeQueue& queue = ChangeQueue::instance();
    if (queue.descriptor() < 0 || !reports_every_change(folder_fd))
        return;
    // Through the open descriptor, so the watch is on exactly the folder that will be read.
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", folder_fd);
    m_descriptor = inotify_add_watch(queue.descriptor(), self, watched_events);
    if (m_descriptor < 0)
        return;
    // Whatever was reported before now happened before the reading that follows.
    queue.drain();
    queue.forget(m_descriptor);
    m_overflows = queue.overflows();
}

FolderWatch::~FolderWatch()
{
    if (m_descriptor < 0)
        return;
    ChangeQueue& queue = ChangeQueue::instance();
    inotify_rm_watch(queue.descriptor(), m_descriptor);
    queue.drain();  // the removal itself is reported; take that report out with this watch's
    queue.forget(m_descriptor);
}

bool FolderWatch::can_watch(int folder_fd) { return reports_every_change(folder_fd); }

bool FolderWatch::quiet() const
{
    if (m_descriptor < 0)
        return false;
    ChangeQueue& queue = ChangeQueue::instance();
    queue.drain();
    return !queue.changed(m_descriptor) && queue.overflows() == m_overflows;
}

}  // namespace dos

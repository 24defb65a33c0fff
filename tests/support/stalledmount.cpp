/*
 * Mounts a FUSE file system and answers the kernel's requests by hand, so that one file can be
 * looked up and opened while reads of it hang. The constructor opens the device, mounts it and
 * starts a thread in serve(), which takes one request at a time and passes it to answer(); results
 * go back through reply(). A read is only counted, and its reader stays blocked until an interrupt
 * names the request or the connection ends. The stop flag and the counter are atomic because the
 * test's thread and the server share them.
 */
#include "support/stalledmount.h"

#include "support/mountnamespace.h"

#include <cerrno>
#include <dirent.h>
#include <cstring>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The protocol fixes the root's number; the file's is free as long as it is neither that nor 0.
constexpr std::uint64_t root_node = FUSE_ROOT_ID;
constexpr std::uint64_t file_node = 2;

fuse_attr attributes(std::uint64_t node, std::uint64_t size)
{
    fuse_attr attr {};
    attr.ino = node;
    attr.nlink = node == root_node ? 2 : 1;
    attr.mode = node == root_node ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    attr.size = node == root_node ? 0 : size;
    // Blocks are units of 512 bytes, rounded up: a size of 1000 gives (1000 + 511) / 512 = 2.
    attr.blocks = (attr.size + 511) / 512;
    attr.blksize = 4096;
    return attr;
}

}  // namespace

StalledMount::StalledMount(const std::string& folder, const std::string& file_name,
                           std::uint64_t size)
    : m_folder(folder), m_file_name(file_name), m_size(size)
{
    if (geteuid() != 0 || !private_mount_namespace()) {
        m_why = "mounting needs the administrator and a mount namespace of the test's own";
        return;
    }
    m_device = open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (m_device < 0) {
        m_why = std::string("no FUSE device: ") + std::strerror(errno);
        return;
    }
    // rootmode is octal, 40000 being the directory type. allow_other admits processes of users
    // other than the one that mounted, which FUSE otherwise refuses.
    const std::string options = "fd=" + std::to_string(m_device)
        + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (mount("stalled", folder.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        m_why = std::string("cannot mount a FUSE file system: ") + std::strerror(errno);
        close(m_device);
        // Back to -1 so that the destructor does not close the descriptor a second time.
        m_device = -1;
        return;
    }
    m_mounted = true;
    // Started last, when m_device is final, as serve() reads it without a lock. The mount does not
    // wait for the thread: the kernel queues FUSE_INIT until someone reads it.
    m_server = std::thread([this] { serve(); });
}

StalledMount::~StalledMount()
{
    // serve() sees this within about 20 ms, its poll timeout. The join comes before the close so
    // that the thread never polls a closed descriptor.
    m_stop = true;
    if (m_server.joinable())
        m_server.join();
    if (m_device >= 0)
        close(m_device);  // ends the connection: every held read fails at once
    // A lazy unmount works even while a process still has the file open, where a plain one would
    // fail as busy.
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
}

void StalledMount::serve()
{
    // The kernel refuses a read into a buffer too small for the largest request; the extra 1 MiB
    // is well above the 64 KiB max_write announced in FUSE_INIT.
    std::vector<unsigned char> request(FUSE_MIN_READ_BUFFER + (1 << 20));
    while (!m_stop) {
        pollfd ready{m_device, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0)
            continue;
        const ssize_t got = read(m_device, request.data(), request.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == ENOENT))
            continue;  // ENOENT: a request interrupted before it was read
        // The cast keeps the comparison signed, so a -1 from any other error also ends the thread.
        if (got < static_cast<ssize_t>(sizeof(fuse_in_header)))
            return;  // the connection is gone
        answer(request.data(), static_cast<std::size_t>(got));
    }
}

void StalledMount::reply(std::uint64_t unique, int error, const void* body, std::size_t size)
{
    std::vector<unsigned char> out(sizeof(fuse_out_header) + size);
    fuse_out_header header {};
    // The kernel compares len with the bytes written, so header and body must go out in a single
    // write().
    header.len = static_cast<std::uint32_t>(out.size());
    header.error = -error;
    header.unique = unique;
    std::memcpy(out.data(), &header, sizeof header);
    if (size > 0)
        std::memcpy(out.data() + sizeof header, body, size);
    // A reply the kernel no longer wants (its request was interrupted) fails: ignored on purpose.
    [[maybe_unused]] const ssize_t written = write(m_device, out.data(), out.size());
}

// The requests a lookup, a stat, an open and a read of the file make; anything else is
// "not implemented", which the kernel takes in its stride.
void StalledMount::answer(const unsigned char* request, std::size_t size)
{
    fuse_in_header in {};
    std::memcpy(&in, request, sizeof in);
    const unsigned char* body = request + sizeof in;
    switch (in.opcode) {
    case FUSE_INIT: {
        fuse_init_out init {};
        init.major = FUSE_KERNEL_VERSION;
        init.minor = FUSE_KERNEL_MINOR_VERSION;
        init.max_write = 1 << 16;
        init.max_readahead = 1 << 16;
        init.time_gran = 1;
        reply(in.unique, 0, &init, sizeof init);
        return;
    }
    case FUSE_LOOKUP: {
        const std::string name(reinterpret_cast<const char*>(body),
                               strnlen(reinterpret_cast<const char*>(body), size - sizeof in));
        if (in.nodeid != root_node || name != m_file_name)
            return reply(in.unique, ENOENT);
        // The validity times stay 0, so the kernel does not rely on a cached name or attributes
        // and asks again.
        fuse_entry_out entry {};
        entry.nodeid = file_node;
        entry.attr = attributes(file_node, m_size);
        return reply(in.unique, 0, &entry, sizeof entry);
    }
    case FUSE_GETATTR: {
        fuse_attr_out attr {};
        attr.attr = attributes(in.nodeid, m_size);
        return reply(in.unique, 0, &attr, sizeof attr);
    }
    case FUSE_OPEN:
    case FUSE_OPENDIR: {
        fuse_open_out open {};
        return reply(in.unique, 0, &open, sizeof open);
    }
    case FUSE_READ:
        ++m_reads_held;  // never answered: the stall
        return;
    case FUSE_READDIR: {
        fuse_read_in read_in {};
        std::memcpy(&read_in, body, sizeof read_in);
        // The single entry below carries off = 1, so the next request arrives with offset 1 and
        // gets the empty reply.
        if (read_in.offset > 0)
            return reply(in.unique, 0);  // the end of the listing
        // Entries are padded to 8 bytes: 24 bytes before the name plus a 5-letter name make 29,
        // rounded up to 32. The name has no terminating zero; namelen gives its length.
        std::vector<unsigned char> entries(FUSE_DIRENT_ALIGN(FUSE_NAME_OFFSET + m_file_name.size()));
        fuse_dirent entry {};
        entry.ino = file_node;
        entry.off = 1;
        entry.namelen = static_cast<std::uint32_t>(m_file_name.size());
        entry.type = DT_REG;
        std::memcpy(entries.data(), &entry, FUSE_NAME_OFFSET);
        std::memcpy(entries.data() + FUSE_NAME_OFFSET, m_file_name.data(), m_file_name.size());
        return reply(in.unique, 0, entries.data(), entries.size());
    }
    case FUSE_RELEASE:
    case FUSE_RELEASEDIR:
    case FUSE_FLUSH:
        return reply(in.unique, 0);
    case FUSE_INTERRUPT: {
        // The reader was signalled (killed, say): its read ends, as a network file system
        // lets a killed process go. A read already given up makes the reply fail.
        fuse_interrupt_in interrupt {};
        // The body names the read to end. in.unique is the interrupt's own number, and a reply to
        // that would leave the reader waiting.
        std::memcpy(&interrupt, body, sizeof interrupt);
        return reply(interrupt.unique, EINTR);
    }
    case FUSE_FORGET:
    case FUSE_BATCH_FORGET:
        return;  // these take no reply
    default:
        return reply(in.unique, ENOSYS);
    }
}

// Files named by DOS paths, opened byte for byte: the run time's binary file streams.
// Provides: DosFile (open for reading, or for writing with create-or-truncate; read, write,
//   seek, tell, size, close; the reason of the last refusal; the length of a file the kept
//   folder listing knows).
// Not provided: text translation, shared or locked opens, append mode, devices (CON, NUL or
//   a host's terminals, pipes and device nodes are refused: reading one could wait for ever).
#pragma once

#include "platform/refusal.h"
#include "platform/wintypes.h"

#include <optional>

class DosFile {
public:
    enum class Mode { read, write };

    DosFile() = default;
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;
    ~DosFile();  // closes; an error at that point is ignored on purpose (call close() to see it)

    // Resolves `dos_path` with the drive map and the current drive and directory. Only
    // regular files (or links to them) open, at once, whatever else the name leads to. For
    // reading the file must exist; for writing the folder must exist, the file is created
    // when missing (last component taken as written when no entry matches it) and cut to zero
    // length when present.
    bool open(const char* dos_path, Mode mode);
    bool is_open() const { return m_fd >= 0; }

    // Bytes read; 0 at the end; -1 on an error or when the file system stalls: each part of
    // the file must arrive within a bounded time (platform/dos/deadlineread.h).
    long read(void* buffer, long count);
    long write(const void* buffer, long count);  // bytes written (all of them) or -1 on error
    bool seek(long offset);                      // from the start of the file
    long tell() const;
    long size() const;                           // -1 when unknown
    bool close();                                // false when a write error shows up at close

    // The length of the regular file `dos_path` names, told without opening it: only when the
    // kept folder listing (foldersnapshot.h) has it current, and an open for reading is sure
    // to succeed (this process owns the file and its mode lets the owner read). Else nullopt:
    // only opening it can tell.
    static std::optional<long> known_size(const char* dos_path);

    // Why the last open or read failed; null when it did not.
    const Refusal* refusal() const { return m_refusal ? &*m_refusal : nullptr; }

private:
    int m_fd = -1;
    long m_position = 0;
    std::optional<Refusal> m_refusal;
};

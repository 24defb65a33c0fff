// Files named by DOS paths, opened byte for byte: the run time's binary file streams.
// Provides: DosFile (open for reading, or for writing with create-or-truncate; read, write,
//   seek, tell, size, close).
// Not provided: text translation, shared or locked opens, append mode.
#pragma once

#include "platform/wintypes.h"

class DosFile {
public:
    enum class Mode { read, write };

    DosFile() = default;
    DosFile(const DosFile&) = delete;
    DosFile& operator=(const DosFile&) = delete;
    ~DosFile();  // closes; an error at that point is ignored on purpose (call close() to see it)

    // Resolves `dos_path` with the drive map and the current drive and directory. For reading
    // the file must exist and be a regular file (or a device such as /dev/zero); for writing
    // the folder must exist, the file is created when missing (last component taken as
    // written when no entry matches it) and cut to zero length when present.
    bool open(const char* dos_path, Mode mode);
    bool is_open() const { return m_fd >= 0; }

    long read(void* buffer, long count);         // bytes read; 0 at the end; -1 on error
    long write(const void* buffer, long count);  // bytes written (all of them) or -1 on error
    bool seek(long offset);                      // from the start of the file
    long tell() const;
    long size() const;                           // -1 when unknown
    bool close();                                // false when a write error shows up at close

private:
    int m_fd = -1;
    long m_position = 0;
};

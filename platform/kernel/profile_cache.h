// The write-back cache of profile files: each file parsed once, changes held until a flush.
// Provides: ProfileCache and the process's one instance, flushed at exit.
// Not provided: sharing between processes (the last flush wins), locking.
#pragma once

#include "platform/kernel/profile_document.h"
#include "platform/kernel/profile_store.h"

#include <string>
#include <unordered_map>

namespace profile {

class ProfileCache {
public:
    // The file as the next read should see it: pending changes if any, else the file on disk,
    // re-read when its stamp changed. Null when the file exists but is refused (a folder, a
    // pipe, unreadable, beyond the size cap): reads give defaults, writes must fail.
    const ProfileDocument* read(const std::string& path);

    // The same document, for a change; call changed() when the change altered it.
    ProfileDocument* edit(const std::string& path);
    void changed(const std::string& path);
    bool pending(const std::string& path) const;

    // Writes every file with pending changes. A file whose replacement fails loses its pending
    // changes (the next read sees the disk again) and makes the result false.
    bool flush();

    void forget();  // drops every file without pending changes, so the next read parses it
    void discard(const std::string& path);  // drops the file, pending changes included

    // Why the last read, edit or flush could not use a file, or null.

    const char* last_failure() const { return m_last_failure; }

    // A series of calls made as one operation: while one is open, each file is compared with
    // the disk once, at its first use in the series, and is then taken as it was. Outside a
    // series every use compares. Series nest; closing the outermost one flushes.
    void open_series();
    bool close_series();  // the flush result when it closed the outermost series, else true

private:
    struct Entry {
        ProfileDocument document;
        FileStamp stamp;
        bool loaded = false;
        bool pending = false;
        const char* refusal = nullptr;
        unsigned checked_in_series = 0;  // the series that last compared it with the disk
    };
    Entry& current(const std::string& path);

    std::unordered_map<std::string, Entry> m_files;
    const char* m_last_failure = nullptr;
    int m_series_depth = 0;
    unsigned m_series = 0;  // numbers the outermost series; 0 is never one
};

ProfileCache& profile_cache();

}  // namespace profile
